/*
 * Writes the names of a layer's rooms and the designations of its fittings over a floor that is
 * already drawn. Both passes walk the layer from its head and skip elements of other kinds and
 * labels that are switched off. Room names are placed in device pixels, each with its own font,
 * and finished one at a time: box, halo, text. Designations are placed in plan units with one
 * font, and the whole layer's halos come before its texts. The room pass leaves the font and text
 * colour of its last label in the target, while the fitting pass puts both back.
 */
#include "planview/room_names.h"

#include <array>
#include <string>

#include "model/records/kind_record_types.h"
#include "planview/element_draw.h"
#include "planview/label_font.h"
#include "planview/layer_walk.h"
#include "planview/plan_colours.h"
#include "platform/canvas_gdi.h"
#include "platform/canvas_state.h"
#include "platform/font_faces.h"
#include "platform/numbers.h"
#include "sheet/engine/sheet_draw_primitives.h"

namespace planview {
namespace {

// Centred across and centred down, line by line.
constexpr int16_t kCentred = 2;

// A layer number outside the table counts as an empty layer.
model::ElementIndex HeadOf(const model::Plan& plan, model::LayerIndex layer) {
    if (layer.value() < 0 || layer.slot() >= plan.elements.LayerHeads.size()) return model::kNoElement;
    return plan.elements.LayerHeads[layer].Head;
}

// The four diagonal neighbours at distance c.
std::array<model::Point, 4> HaloOffsets(int32_t c) {
    return {{{-c, -c}, {c, -c}, {c, c}, {-c, c}}};
}

// The text is stripped of its font prefix; the font itself is already set in the target, so a
// label must be written before the next one is prepared.
struct RoomLabel {
    std::string text;
    platform::Color colour = 0;
};

// Sets the target's font for the label and gives what to write in which colour.
RoomLabel SetLabelFont(platform::Canvas& t, const std::string& label, platform::Color colour) {
    size_t pos = 0;
    SplitLabelFont(label, pos);
    // A position still at 0 means that the label names no font of its own.
    if (pos == 0) {
        const bool vertical = label.starts_with('@');
        platform::CanvasFont font;
        font.name = std::string(vertical ? kDefaultVerticalLabelFace : kDefaultLabelFace);
        font.size = ScaleFontSize(t, kDefaultLabelPoints);
        t.SetFont(font);
        // The "@" only selects the vertical face and is not written.
        return {vertical ? label.substr(1) : label, colour};
    }
    LabelFont f = ApplyTargetLabelFont(t, label);
    // The caller's colour wins over the label's own unless it is 0.
    return {std::move(f.plainText), colour == 0 ? f.colour : colour};
}

// The box reaches 2c beyond the centred text on its left and top and ends at its right and bottom.
void DrawNameBox(DrawContext& ctx, const std::string& text, model::Point at, int32_t c, bool framed) {
    platform::Canvas& t = ctx.target;
    // Text is measured in plan units; dividing by the zoom, the plan units per pixel, gives the
    // pixels that the label point is already in.
    auto w = static_cast<int32_t>(platform::RoundHalfEven(t.TextWidth(text) / ctx.ZoomX));
    auto h = static_cast<int32_t>(platform::RoundHalfEven(t.TextHeight(text) / ctx.ZoomY));
    // A vertical face is measured along its line, which runs down the screen, so the two extents
    // change places.
    if (platform::IsVerticalFace(t.Font().name)) std::swap(w, h);
    // With w 60, h 20, c 1 and the point at (100, 100) the box spans 68 to 130 across and 88 to
    // 110 down, around a text from 70 to 130 and 90 to 110.
    const int32_t left = at.x - w / 2 - 2 * c;
    const int32_t top = at.y - h / 2 - 2 * c;
    const int32_t right = left + w + 2 * c;
    const int32_t bottom = top + h + 2 * c;
    t.BeginPath();
    t.MoveToEx(left, top);
    t.LineTo(right, top);
    t.LineTo(right, bottom);
    t.LineTo(left, bottom);
    t.CloseFigure();
    t.EndPath();
    if (framed) {
        t.StrokeAndFillPath();
    } else {
        t.FillPath();
    }
}

// Both corners of the text box are the same point, so centring in it centres the text on that
// point.
void WriteAt(platform::Canvas& t, const std::string& text, model::Point at) {
    sheet::DrawTextInBox(t, text, at, at, kCentred);
}

}  // namespace

void DrawRoomNames(DrawContext& ctx, const model::Plan& plan, model::LayerIndex layer,
                   platform::Color colour) {
    platform::Canvas& t = ctx.target;
    const DisplaySettings& s = ctx.display;
    // One thin line's width in pixels serves as frame width, box margin and halo distance, so the
    // three scale together.
    const int32_t c = ThinLinePixels(t);
    const platform::CanvasState keep(t);
    if (s.RoomNameBox) {
        t.SelectBrush(platform::CreateSolidBrush(s.RoomNameBoxColor));
        if (s.RoomNameBoxFrame) t.SelectPen(platform::CreatePen(platform::PS_SOLID, c, kBlack));
    }
    const model::ElementIndex head = HeadOf(plan, layer);
    if (head != model::kNoElement) {
        t.SetForeColor(colour);
        t.SetDrawMode(platform::RasterOp::CopyPen);
    }
    // A white box hides what lies under a name; any other box, or none, leaves the name a halo.
    const bool halo = !s.RoomNameBox || s.RoomNameBoxColor != kWhite;
    WalkForward(plan, head, [&](model::ElementIndex e) {
        const model::PlanElement& el = plan.elements.At(e);
        if (el.Kind() != model::KindRoom) return;
        const model::RoomRecord* r = KindRecordOf(plan.records.RoomRecords, el.KindIndex);
        if (r == nullptr || r->SizeDisp == model::SizeDispHidden) return;
        // Must come before the box, which measures the text in the target's current font.
        const RoomLabel label = SetLabelFont(t, r->LabelText, colour);
        const model::Point at = ToDevicePoints(ctx, std::span<const model::Point>(&r->LabelPos, 1))[0];
        if (s.RoomNameBox) DrawNameBox(ctx, label.text, at, c, s.RoomNameBoxFrame);
        if (halo) {
            t.SetForeColor(kWhite);
            for (const model::Point d : HaloOffsets(c)) WriteAt(t, label.text, {at.x + d.x, at.y + d.y});
        }
        // The colour is white after a halo, and otherwise whatever the label before left, so it is
        // checked for each name.
        if (t.ForeColor() != label.colour) t.SetForeColor(label.colour);
        WriteAt(t, label.text, at);
    });
}

namespace {

// The target's font and text colour, which CanvasState leaves to the caller, put back as well.
class KeptTextState {
  public:
    explicit KeptTextState(platform::Canvas& canvas)
        : canvas_(canvas), font_(canvas.Font()), colour_(canvas.ForeColor()) {}
    ~KeptTextState() {
        canvas_.SetFont(font_);
        canvas_.SetForeColor(colour_);
    }
    // A copy would put the same state back a second time, at the end of its own life.
    KeptTextState(const KeptTextState&) = delete;
    KeptTextState& operator=(const KeptTextState&) = delete;

  private:
    platform::Canvas& canvas_;
    platform::CanvasFont font_;
    platform::Color colour_;
};

}  // namespace

void DrawTateguKosyou(DrawContext& ctx, const model::Plan& plan, model::LayerIndex layer,
                      platform::Color textColour, platform::Color haloColour, int32_t unitZoom) {
    if (!ctx.display.DispTateguKosyou) return;
    platform::Canvas& t = ctx.target;
    platform::CanvasState keep(t);
    // Declared after keep and so destroyed first: font and text colour go back before the rest of
    // the state.
    const KeptTextState keepText(t);
    platform::CanvasFont font = t.Font();
    // Eight points when the zoom equals unitZoom; with unitZoom 20 and a zoom of 10 it is 16, so
    // the lettering grows with the drawing.
    font.size = static_cast<float>(unitZoom / ctx.ZoomX * 8);
    t.SetFont(font);
    // Each label in list order, with the one-pixel offsets in plan units.
    const auto printLabels = [&](std::span<const std::array<double, 2>> offsets) {
        WalkForward(plan, HeadOf(plan, layer), [&](model::ElementIndex e) {
            const model::PlanElement& el = plan.elements.At(e);
            if (el.Kind() != model::KindTategu) return;
            const model::TateguRecord* r = KindRecordOf(plan.records.TateguRecords, el.KindIndex);
            if (r == nullptr || r->KosyouFlag == 0) return;
            for (const auto& [dx, dy] : offsets) {
                // Both coordinates are set before each Print, so no copy depends on where the
                // previous one ended.
                t.SetCurrentX(static_cast<float>(r->KosyouPos.x + dx));
                t.SetCurrentY(static_cast<float>(r->KosyouPos.y + dy));
                t.Print(r->Kosyou);
            }
        });
    };
    // One pixel in plan units each way, since the printing position is given in plan units.
    const double zx = ctx.ZoomX;
    const double zy = ctx.ZoomY;
    const std::array<std::array<double, 2>, 4> halo{{{-zx, -zy}, {zx, -zy}, {-zx, zy}, {zx, zy}}};
    const std::array<std::array<double, 2>, 1> plain{{{0, 0}}};
    t.SetForeColor(haloColour);
    t.SetDrawMode(platform::RasterOp::MergePen);
    // The halos of all labels go first, so that the halo of one cannot cover the text of a
    // neighbour.
    printLabels(halo);
    t.SetForeColor(textColour);
    t.SetDrawMode(platform::RasterOp::CopyPen);
    printLabels(plain);
}

}  // namespace planview
