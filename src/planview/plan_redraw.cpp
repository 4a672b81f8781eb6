/*
 * Repaints the plan canvas from back to front: scale and font first, then background, underlay and
 * grid, then the limits of the drawable area, and last the layer programme that the request names.
 * The scale has to be set before anything is drawn, because the grid and the grey bands both take
 * their extent from the canvas scale. Once the scale is set, coordinates in these steps are plan
 * millimetres. The services object is not called here but handed on to the layer programme.
 */
#include "planview/plan_redraw.h"

#include <cmath>

#include "model/grid_pitch.h"
#include "planview/layer_programmes.h"
#include "planview/plan_colours.h"
#include "platform/numbers.h"

namespace planview {
namespace {

constexpr double kTwipsPerPixel = 15.0;
constexpr double kLimit = 32768.0;  // the drawable area runs from -32768 to 32767
constexpr double kCrossArm = 250.0;
constexpr platform::Color kBandGrey = platform::Rgb(127, 127, 127);

struct ViewBox {
    double L, T, R, B;
};

// Right and bottom are derived from the scale, so the box is right for the current zoom only after
// SetUpCanvas has run.
ViewBox VisibleBox(const platform::Canvas& c) {
    const double l = c.ScaleLeft();
    const double t = c.ScaleTop();
    return {l, t, l + c.ScaleWidth(), t + c.ScaleHeight()};
}

// The user scale from the zoom; the origin stays where the scroll bars put it.
void SetUpCanvas(PlanScreen& screen) {
    platform::Canvas& c = screen.Canvas();
    const double clientW = c.PixelWidth();
    const double clientH = c.PixelHeight();
    // Pixels times millimetres per pixel: 800 pixels at a zoom of 27 show 21600 mm.
    c.SetScaleWidth(static_cast<float>(clientW * screen.ctx.ZoomX));
    c.SetScaleHeight(static_cast<float>(clientH * screen.ctx.ZoomY));
    // A canvas without a client area has no pixel to measure.
    if (clientW > 0) screen.gDxAPI = std::trunc(platform::RoundHalfEven(c.ScaleWidth()) / clientW);
    // Truncated to whole millimetres: 600 pixels at a zoom of 13.5 span 8100 mm, and 8100 / 600 =
    // 13.5 is stored as 13. A zoom of 0.5 stores 0, so a caller that divides by this value has to
    // allow for that.
    if (clientH > 0) screen.gDyAPI = std::trunc(platform::RoundHalfEven(c.ScaleHeight()) / clientH);
    // Canvas text keeps its size in plan millimetres whatever the zoom.
    platform::CanvasFont font = c.Font();
    // Dividing by the zoom makes the points grow as the view closes in: about 9.8 at a zoom of 27,
    // about 19.6 at 13.5.
    font.size = static_cast<float>(1000.0 / 567.0 * kTwipsPerPixel / screen.ctx.ZoomX * 10.0);
    c.SetFont(font);
    c.SetDrawMode(platform::RasterOp::CopyPen);
    c.SetDrawStyle(platform::LineStyle::Solid);
}

void PaintUnderlay(PlanScreen& screen, const RedrawRequest& request) {
    const int slot = request.ExteriorArea ? 0 : request.floor.value();
    // Tested while still signed, since a negative slot cast to size_t would become a huge index.
    if (slot < 0 || slot >= kUnderlaySlots) return;
    const UnderlaySlot& s = screen.Shitae[static_cast<size_t>(slot)];
    if (s.picture.isNull()) return;
    screen.Canvas().PaintPicture(s.picture, s.Left, s.Top, s.Width, s.Height);
}

// Subdivision lines every snap step from the first snapped coordinate, then module lines from the
// module line at or before the view's edge, over them where they coincide. A step or module of 0 has no
// lines to draw.
void DrawGrid(platform::Canvas& c, const model::GridState& grid, const model::EnvSettings& env) {
    // A step of 0 would never advance the loops below, and a module of 0 would be divided by.
    if (!(grid.SnapStep > 0) || grid.GridModule <= 0) return;
    const ViewBox v = VisibleBox(c);
    const double module = grid.GridModule;
    const double yEnd = platform::RoundHalfEven(v.B);
    for (double x = model::OnXGrid(grid, static_cast<float>(v.L)); x <= v.R; x += grid.SnapStep)
        c.Line(x, v.T, x, yEnd, env.EnvGridDivColor);
    const double ox = grid.GridOrigin.x;
    // floor rounds down for negative offsets too, so the first line is never inside the view with
    // a gap before it. With module 910, origin 100 and left edge -1000, -1100 / 910 gives -2 and
    // the start is -1720.
    for (double x = std::floor((v.L - ox) / module) * module + ox; x <= v.R; x += module)
        c.Line(x, v.T, x, yEnd, env.EnvGridLineColor);
    const double xEnd = platform::RoundHalfEven(v.R);
    c.SetDrawStyle(platform::LineStyle::Solid);
    for (double y = model::OnYGrid(grid, static_cast<float>(v.T)); y <= v.B; y += grid.SnapStep)
        c.Line(v.L, y, xEnd, y, env.EnvGridDivColor);
    const double oy = grid.GridOrigin.y;
    for (double y = std::floor((v.T - oy) / module) * module + oy; y <= v.B; y += module)
        c.Line(v.L, y, xEnd, y, env.EnvGridLineColor);
}

void DrawFrameOutline(platform::Canvas& c) {
    c.Box(-kLimit, -kLimit, kLimit - 1, kLimit - 1, kBlack, platform::BoxFill::Outline);
}

void DrawBackground(PlanScreen& screen, const model::Plan& plan, const model::EnvSettings& env,
                    const RedrawRequest& request) {
    platform::Canvas& c = screen.Canvas();
    // Returns before the underlay and grid, but DrawLimits still follows, so the bands, frame and
    // cross appear on the white ground too.
    if (!request.GridDispOn) {
        c.SetBackColor(kWhite);
        c.Cls();
        return;
    }
    c.SetBackColor(env.EnvCanvasBackColor);
    c.Cls();
    // Painted after the clear, which would wipe it, and before the grid, so that the grid lines
    // lie over the picture.
    if (request.ShitaeDispOn) PaintUnderlay(screen, request);
    c.SetDrawWidth(1);
    if (!request.HojyoSnapOn) DrawGrid(c, plan.grid, env);
    c.SetDrawStyle(platform::LineStyle::Solid);
    c.SetFillStyle(platform::FillPattern::Transparent);
    DrawFrameOutline(c);
}

// Grey beyond the drawable area, its black frame and the origin cross.
void DrawLimits(platform::Canvas& c, const model::EnvSettings& env) {
    const ViewBox v = VisibleBox(c);
    using platform::BoxFill;
    // Each band is drawn only when the view reaches past that limit: a left edge at -40000 greys
    // -40000 to -32768.
    if (v.L < -kLimit) c.Box(v.L, v.T, -kLimit, v.B, kBandGrey, BoxFill::Filled);
    if (v.R > kLimit) c.Box(kLimit - 1, v.T, v.R, v.B, kBandGrey, BoxFill::Filled);
    if (v.T < -kLimit) c.Box(v.L, v.T, v.R, -kLimit, kBandGrey, BoxFill::Filled);
    if (v.B > kLimit) c.Box(v.L, kLimit, v.R, v.B, kBandGrey, BoxFill::Filled);
    // Drawn again after the bands, because the left one ends at -32768 and the right one starts at
    // 32767, on the frame's own lines.
    DrawFrameOutline(c);
    c.Line(-kCrossArm, 0, kCrossArm, 0, env.EnvGridCenterColor);
    c.Line(0, -kCrossArm, 0, kCrossArm, env.EnvGridCenterColor);
}

}  // namespace

bool DrawZumen(PlanScreen& screen, const model::Plan& plan, const model::EnvSettings& env,
               const RedrawRequest& request, RedrawServices& services) {
    // Holds nest by counting: two of them take the gate from 0 to -2, and redraws resume only when
    // both have ended.
    if (screen.gDrawLevel < 0) return false;
    SetUpCanvas(screen);
    DrawBackground(screen, plan, env, request);
    DrawLimits(screen.Canvas(), env);
    ProgrammeDraw draw{screen.ctx, plan, request, services};
    switch (request.programme) {
        case LayerProgramme::Roof:
            DrawRoofView(draw);
            break;
        case LayerProgramme::Reference:
            DrawReferenceView(draw);
            break;
        case LayerProgramme::Plan:
            DrawPlanView(draw);
            break;
    }
    return true;
}

int32_t ScreenUnitZoom() {
    // 1000 / 567 * 15 is about 26.46, which rounds to 26; the current zoom plays no part.
    return static_cast<int32_t>(platform::RoundHalfEven(1000.0 / 567.0 * kTwipsPerPixel));
}

void RedrawServices::DrawHasiraOfKai(DrawContext&, const model::Plan&, model::FloorIndex, int16_t) {}
void RedrawServices::MakeKabeatuJoints(DrawContext&, const model::Plan&, model::FloorIndex) {}
void RedrawServices::DrawKabeatuJoints(DrawContext&, const model::Plan&, int16_t) {}
void RedrawServices::DrawKabeatuOpenings(DrawContext&, const model::Plan&, model::FloorIndex) {}
void RedrawServices::DrawHojyoLines(DrawContext&, const model::Plan&, model::FloorIndex, double) {}
void RedrawServices::DrawSelectedHojyo(DrawContext&, const model::Plan&, model::FloorIndex) {}
void RedrawServices::DrawOuterSunpou(DrawContext&, const model::Plan&, model::FloorIndex) {}
void RedrawServices::DrawHojyoSunpou(DrawContext&, const model::Plan&, model::FloorIndex) {}
// Leaves min and max as the caller set them, so the box is not widened.
void RedrawServices::GetHojyoExtents(const model::Plan&, model::FloorIndex, model::Point&, model::Point&) {}

RedrawServices& NoRedrawServices() {
    // Created on the first call and shared by all callers, which works because the class holds no
    // state.
    static RedrawServices none;
    return none;
}

}  // namespace planview
