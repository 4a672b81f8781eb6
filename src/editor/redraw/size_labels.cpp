/*
 * Writes the live measurements next to a band being dragged and places them around it. The three
 * Show functions share the overlay's SizeLabel slots: 0 carries the width, a segment's extent or
 * length, or a free caption, 1 the vertical extent and 2 the tatami count. Positions are worked
 * out from a label's Width and Height, which are current only after Captioned has fitted the label
 * to its text. The band itself must already be up to date, because the rectangle labels are placed
 * from rectShape while their numbers come from FirstPoint and SecondPoint.
 */
#include "editor/redraw/size_labels.h"

#include <cstdlib>

#include "editor/selection/snapping.h"
#include "model/geometry/geometry.h"
#include "planview/tatami.h"
#include "platform/number_text.h"

namespace editor {
namespace {

constexpr float kAboveGap = 45;
constexpr float kBesideGap = 90;
constexpr float kLeastJyousu = 0.00001f;

planview::OverlayLabel& Captioned(Editor& e, int index, const std::string& caption) {
    planview::OverlayLabel& label = e.view.Overlay().SizeLabel[static_cast<size_t>(index)];
    label.Caption = caption;
    e.view.FitLabelToCaption(label);
    return label;
}

// A formula that fails shows no count: the label follows every move, and the room made from the box
// reports the failure through its own label.
float RectJyousu(const Editor& e, double area) {
    if (e.jyousuFormula == nullptr) return 0;
    const platform::Result<float> t =
        planview::CalcRoomJyousu(*e.jyousuFormula, e.plan, area, model::kNoElement);
    return t ? t.value() : 0;
}

void ShowJyousuLabel(Editor& e, const planview::OverlayShape& r, double area) {
    planview::OverlayLabel& tatami = e.view.Overlay().SizeLabel[2];
    const float t = RectJyousu(e, area);
    // Written as a negated comparison so that a count that is not a number hides the label too; a
    // plain "t < kLeastJyousu" would let it through. The 0 of a missing or failing formula ends
    // here as well.
    if (!(t >= kLeastJyousu)) {
        tatami.Visible = false;
        return;
    }
    Captioned(e, 2, GeneralNumber(t) + e.app.env.EnvJouUnit);
    tatami.Left = r.Left + HalfOfRounded(r.Width - tatami.Width);
    tatami.Top = r.Top + HalfOfRounded(r.Height - tatami.Height);
    tatami.Visible = true;
}

}  // namespace

std::string GeneralNumber(float value) {
    // Seven significant digits are what a single holds: 7.4999995 shows as 7.5.
    return platform::GeneralText(value, 7);
}

void ShowRectSizeLabels(Editor& e) {
    const planview::OverlayShape& r = e.view.Overlay().rectShape;
    // Widened to 64 bits before subtracting, so points far apart on either side of 0 cannot
    // overflow. From x 1000 to x 4640 the caption is 3640, whichever way the band was dragged.
    const int64_t dx = std::llabs(int64_t{e.FirstPoint.x} - e.SecondPoint.x);
    const int64_t dy = std::llabs(int64_t{e.FirstPoint.y} - e.SecondPoint.y);
    planview::OverlayLabel& width = Captioned(e, 0, std::to_string(dx));
    width.Left = r.Left + HalfOfRounded(r.Width - width.Width);
    // Top grows downward: with the band's top at 1000 and a label 200 high it lands at 755, which
    // leaves the gap of 45 under it.
    width.Top = r.Top - (width.Height + kAboveGap);
    width.Visible = true;
    planview::OverlayLabel& depth = Captioned(e, 1, std::to_string(dy));
    depth.Left = r.Left - (depth.Width + kBesideGap);
    depth.Top = r.Top + HalfOfRounded(r.Height - depth.Height);
    depth.Visible = true;
    // The area is multiplied in double because the product of two long sides can outgrow an
    // integer. Other states leave label 2 as it stands.
    if (e.CurState == EditorState::StateRoomBox)
        ShowJyousuLabel(e, r, static_cast<double>(dx) * static_cast<double>(dy));
}

void ShowSegmentSizeLabels(Editor& e, model::Point v, model::Point p) {
    const double runX = static_cast<double>(p.x) - v.x;
    const double runY = static_cast<double>(p.y) - v.y;
    if (e.CurState == EditorState::StateGaikouPolygon) {
        planview::OverlayLabel& length = Captioned(e, 0, std::to_string(model::Distance(v, p)));
        // The run keeps its sign, so the label is centred in both directions. With a label 600
        // wide, going from x 1000 to 4000 gives 1000 + 2400 / 2 = 2200, and going from 4000 to
        // 1000 gives 4000 - 3600 / 2 = 2200 too.
        length.Left = static_cast<float>(v.x) + HalfOfRounded(runX - length.Width);
        length.Top = static_cast<float>(v.y) + HalfOfRounded(runY - length.Height);
        length.Visible = true;
        return;
    }
    planview::OverlayLabel& across = Captioned(e, 0, std::to_string(std::llabs(int64_t{p.x} - v.x)));
    across.Left = static_cast<float>(v.x) + HalfOfRounded(runX - across.Width);
    across.Top = static_cast<float>(v.y) + kAboveGap;
    // A level or upright segment still gets both captions, but the one reading 0 stays hidden.
    across.Visible = p.x != v.x;
    planview::OverlayLabel& down = Captioned(e, 1, std::to_string(std::llabs(int64_t{p.y} - v.y)));
    down.Left = static_cast<float>(v.x) + kBesideGap;
    down.Top = static_cast<float>(v.y) + HalfOfRounded(runY - down.Height);
    down.Visible = p.y != v.y;
}

void ShowMidpointLabel(Editor& e, const std::string& caption) {
    const float mx = HalfOfRounded(static_cast<double>(e.FirstPoint.x) + e.SecondPoint.x);
    const float my = HalfOfRounded(static_cast<double>(e.FirstPoint.y) + e.SecondPoint.y);
    planview::OverlayLabel& label = Captioned(e, 0, caption);
    label.Left = mx - label.Width;
    label.Top = my - label.Height;
    label.Visible = true;
}

}  // namespace editor
