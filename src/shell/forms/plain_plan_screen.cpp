/*
 * Draws three layers of the current floor around a centre point in plan coordinates, at a zoom
 * counted in plan units per pixel. The zoom lives in the shared EditorRun and the centre in the
 * screen object; the fit and zoom commands end in SetZoom, which limits the value and redraws. The
 * snap-step buttons are filled from the plan's current grid type, and the two methods that check a
 * button pass over the ones hidden there.
 */
#include "shell/forms/plain_plan_screen.h"

#include <algorithm>
#include <limits>

#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "planview/draw_context.h"
#include "planview/draw_element.h"
#include "planview/snap_step_text.h"

namespace shell {
namespace {

// Limits in plan units per pixel, so the smaller number is the closer view.
constexpr double kMinZoom = 2.0;
constexpr double kMaxZoom = 200.0;

// The order is the drawing order, later layers over earlier ones. CmdDispFit measures the same
// layers, so the fit matches what DrawZumen shows.
std::array<model::LayerIndex, 3> FloorLayers(int16_t kai) {
    return {model::KaiToRoomLayer(kai), model::KaiToGaisyuLayer(kai), model::KaiToTateguLayer(kai)};
}

}  // namespace

PlainPlanScreen::PlainPlanScreen(ZumenForm& zumen, EditorRun& run) : zumen_(zumen), run_(run) {}

// Floor 1 stands in while the run has no editor.
int16_t PlainPlanScreen::CurKai() const {
    return run_.editor ? run_.editor->CurKai : int16_t{1};
}

void PlainPlanScreen::DrawZumen() {
    platform::Canvas& canvas = zumen_.mainCanvas->Canvas();
    // The visible part of the plan: 800 pixels at zoom 27 cover 21600 units, so the left edge lies
    // 10800 left of the centre.
    const double w = canvas.PixelWidth() * run_.ZoomX;
    const double h = canvas.PixelHeight() * run_.ZoomY;
    canvas.Scale(static_cast<float>(centreX_ - w / 2), static_cast<float>(centreY_ - h / 2),
                 static_cast<float>(centreX_ + w / 2), static_cast<float>(centreY_ + h / 2));
    canvas.Cls();
    planview::DrawContext ctx(canvas, painters_);
    ctx.ZoomX = run_.ZoomX;
    ctx.ZoomY = run_.ZoomY;
    // Floors on white: the room colours and textures come with the full redraw.
    ctx.display.EnvDispYokaWhite = true;
    ctx.display.EnvDispTexture = false;
    const model::Plan& plan = run_.plan;
    for (model::LayerIndex layer : FloorLayers(CurKai()))
        for (model::ElementIndex e : model::LayerElements(plan, layer))
            planview::DrawElement(ctx, plan, e, planview::GroupDraw::Alone);
}

void PlainPlanScreen::CmdDispFit() {
    const model::Plan& plan = run_.plan;
    // Starting from the opposite extremes lets the first point replace all four bounds, and leaves
    // left > right when the floor has no points.
    double left = std::numeric_limits<double>::max(), top = left;
    double right = std::numeric_limits<double>::lowest(), bottom = right;
    for (model::LayerIndex layer : FloorLayers(CurKai()))
        for (model::ElementIndex e : model::LayerElements(plan, layer))
            for (const model::Point& p : plan.elements.At(e).Points) {
                left = std::min(left, double(p.x));
                right = std::max(right, double(p.x));
                top = std::min(top, double(p.y));
                bottom = std::max(bottom, double(p.y));
            }
    // Nothing to fit: the centre stays where it was and a fixed zoom is used.
    if (left > right) {
        SetZoom(27.0);
        return;
    }
    // The centre must be set before SetZoom, which may draw at once.
    centreX_ = (left + right) / 2;
    centreY_ = (top + bottom) / 2;
    const platform::Canvas& canvas = zumen_.mainCanvas->Canvas();
    // The floor of one pixel avoids dividing by zero on a canvas without size. With 10000 units
    // over 1000 pixels and 6000 over 500, the values are 10 and 12; the larger lets both
    // directions fit, and the margin makes it 14.4.
    const double across = (right - left) / std::max(1, canvas.PixelWidth());
    const double down = (bottom - top) / std::max(1, canvas.PixelHeight());
    // A margin of a tenth on each side.
    SetZoom(std::max(across, down) * 1.2);
}

// Halving stops at the limit: from 3 the zoom goes to 2, and zooming out again gives 4, not 3.
void PlainPlanScreen::CmdZoomIn() {
    SetZoom(run_.ZoomX / 2);
}

void PlainPlanScreen::CmdZoomOut() {
    SetZoom(run_.ZoomX * 2);
}

// Keeps both zoom values equal, which is why the commands read ZoomX alone. While gDrawLevel is
// negative the zoom is only stored and shows with the next DrawZumen.
void PlainPlanScreen::SetZoom(double zoom) {
    run_.ZoomX = run_.ZoomY = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (zumen_.gDrawLevel >= 0) DrawZumen();
    zumen_.mainCanvas->update();
}

void PlainPlanScreen::InitGridButton() {
    const model::GridState& grid = run_.plan.grid;
    // An index outside the table counts as no grid type, and then every snap button is hidden.
    const bool known = grid.CurGridType >= 0 && static_cast<size_t>(grid.CurGridType) < grid.GridTypes.size();
    for (size_t i = 0; i < zumen_.SSRibbon3.size(); ++i) {
        platform::RibbonButton* button = zumen_.SSRibbon3[i];
        const model::GridRecord* type =
            known ? &grid.GridTypes[static_cast<size_t>(grid.CurGridType)] : nullptr;
        // A button needs an entry in the divisor table, a place below DivCount and a positive
        // divisor, which also keeps the division below from hitting zero. A BaseSize of 910 with
        // divisor 2 gives a step of 455.
        const bool shown = type && i < type->Divisors.size() && static_cast<int16_t>(i) < type->DivCount &&
                           type->Divisors[i] > 0;
        button->setVisible(shown);
        if (!shown) continue;
        const double step = static_cast<double>(type->BaseSize) / type->Divisors[i];
        button->setText(QString::fromStdString(planview::SnapStepText(step)));
        // The tag is on just while the checked state is set, so that code reacting to the change
        // can tell it from a press.
        button->SetTag(QStringLiteral("Locked"));
        button->setChecked(static_cast<int16_t>(i) == type->CurDiv);
        button->SetTag(QString());
    }
    zumen_.Label1->setText(QString::fromStdString(planview::SnapStepText(grid.SnapStep)));
}

void PlainPlanScreen::SelectSnapButton(int16_t n) {
    const QString caption = QString::number(n);
    // The point after the number keeps 4 from matching a text such as "45.5". The first match
    // wins, and without one the checked button stays.
    for (platform::RibbonButton* button : zumen_.SSRibbon3)
        if (button->isVisible() && button->text().startsWith(caption + ".")) {
            button->setChecked(true);
            return;
        }
}

void PlainPlanScreen::NextSnapButton() {
    std::vector<platform::RibbonButton*> shown;
    // isHidden asks for the button's own state only, so this also works while the window itself is
    // not on screen.
    for (platform::RibbonButton* button : zumen_.SSRibbon3)
        if (!button->isHidden()) shown.push_back(button);
    if (shown.empty()) return;
    auto current = std::find_if(shown.begin(), shown.end(), [](auto* b) { return b->isChecked(); });
    // Steps on by one and wraps: with three shown and the third checked, (2 + 1) % 3 leads back to
    // the first. With none checked it starts at the first.
    const size_t next = current == shown.end() ? 0 : (size_t(current - shown.begin()) + 1) % shown.size();
    shown[next]->setChecked(true);
}

}  // namespace shell
