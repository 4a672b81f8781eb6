/*
 * Computes the zoom and origin of the plan view for a fit, an area zoom, a zoom step or a scroll,
 * and applies them to the screen. The zoom in ctx, the canvas scale and the two scroll bars have
 * to agree: the scale size is client pixels times zoom, and the origin follows the bars. Fits and
 * area zooms share ShowBox, steps go through ZoomStep, and both set the canvas first and then the
 * bars. A bar that changes runs ScrollBarChange, which writes the origin again from the bar's
 * value, so the bar has the last word.
 */
#include "planview/view_zoom.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/floor_levels.h"
#include "planview/layer_walk.h"
#include "platform/numbers.h"

namespace planview {
namespace {

using platform::RoundHalfEven;

// A floor with nothing to frame shows a square of 14000 by 14000 around the origin.
constexpr int32_t kEmptyFloorHalf = 7000;
constexpr int32_t kStartBox = 30000;

ScrollBarState& Bar(PlanScreen& s, ScrollAxis axis) {
    return axis == ScrollAxis::Horizontal ? s.HScroll1 : s.VScroll1;
}

// A value the bar can hold: the bar refuses anything outside its range.
int32_t InRange(const ScrollBarState& bar, double v) {
    return static_cast<int32_t>(std::clamp(v, static_cast<double>(bar.Min), static_cast<double>(bar.Max)));
}

// Setting a bar to another value runs its change handling, as the user's move would.
void SetBarValue(PlanScreen& s, ScrollAxis axis, double value) {
    // The value is clamped before the comparison, so a bar already at its limit causes no change
    // handling and the origin set by the caller stays.
    const int32_t v = InRange(Bar(s, axis), value);
    if (v != Bar(s, axis).Value) ScrollBarChange(s, axis, v);
}

void Redraw(PlanScreen& s) {
    if (s.host != nullptr) s.host->DrawZumen();
}

void ShowBars(PlanScreen& s) {
    if (s.host != nullptr) s.host->ShowScrollValues();
}

// Zoom of a fit (extra 4) or an area zoom (extra 2): 4, 6 to 40, or 41.
double FitZoom(double dx, double dy, int32_t clientW, int32_t clientH, int32_t extra) {
    // Truncation drops less than one, so extra always leaves room for the box until the cap of 41.
    // A box of 14000 x 14000 in 800 x 600 pixels gives 17 and 23, and a fit then uses 23 + 4 = 27.
    const double zx = std::trunc(RoundHalfEven(dx) / clientW);
    const double zy = std::trunc(RoundHalfEven(dy) / clientH);
    double z = std::max(zx, zy) + extra;
    if (z < 6) z = 4;
    if (z > 40) z = 41;
    return z;
}

// Steps 6 to 11 of the fit: the zoom, the centred origin, the bars, one redraw.
// False, with nothing changed, for a canvas without a client area.
bool ShowBox(PlanScreen& s, model::Point min, model::Point max, int32_t extra) {
    platform::Canvas& c = s.Canvas();
    const int32_t clientW = c.PixelWidth();
    const int32_t clientH = c.PixelHeight();
    // FitZoom divides by both sizes.
    if (clientW <= 0 || clientH <= 0) return false;
    // Widening to double first keeps the difference of two far-apart coordinates from overflowing
    // 32 bits.
    const double z = FitZoom(static_cast<double>(max.x) - min.x, static_cast<double>(max.y) - min.y, clientW,
                             clientH, extra);
    s.ctx.ZoomX = z;
    s.ctx.ZoomY = z;
    SetEnabledZoomButton(s);
    {
        // The bar changes below each ask for a redraw; this holds them back, and the caller
        // redraws once afterwards.
        HeldScreenRedraw held(s);
        c.SetScaleWidth(static_cast<float>(clientW * z));
        c.SetScaleHeight(static_cast<float>(clientH * z));
        // Half of what the box leaves over goes on each side. At zoom 27, 800 pixels show 21600
        // units, so a box centred on 0 starts at -10800 and the bar reads -5400.
        const double left =
            std::trunc(RoundHalfEven(static_cast<double>(min.x) + max.x - c.ScaleWidth()) / 2);
        const double top =
            std::trunc(RoundHalfEven(static_cast<double>(min.y) + max.y - c.ScaleHeight()) / 2);
        c.SetScaleLeft(static_cast<float>(left));
        c.SetScaleTop(static_cast<float>(top));
        SetBarValue(s, ScrollAxis::Horizontal, RoundHalfEven(left / 2));
        SetBarValue(s, ScrollAxis::Vertical, RoundHalfEven(top / 2));
    }
    ShowBars(s);
    return true;
}

// The bar value of a zoom step: the view neither starts before the range nor ends past it.
double StepBarValue(const ScrollBarState& bar, double origin, double extent) {
    // Bar units are half plan units, so origin and extent are halved. With Max 10000, origin 6000
    // and extent 16000, 3000 + 8000 passes the end and the bar gets 2000. A view wider than the
    // range can give less than Min, which SetBarValue clamps.
    const double h = origin / 2;
    if (bar.Min >= h) return bar.Min;
    if (extent / 2 + h >= bar.Max) return RoundHalfEven(bar.Max - extent / 2);
    return RoundHalfEven(origin / 2);
}

void ZoomStep(PlanScreen& s, double step) {
    platform::Canvas& c = s.Canvas();
    // The offsets use the whole canvas, border included, so the centre drifts by 8 plan units.
    const double w = c.PixelWidth() + 4.0;
    const double h = c.PixelHeight() + 4.0;
    const double z = s.ctx.ZoomX;
    const double zNew = z + step;
    // Half the change in visible width moves the origin, which keeps the centre in place: 800
    // pixels from zoom 20 to 16 give (16000 - 12800) / 2 = 1600. The old zoom is needed here,
    // before it is overwritten.
    const double offX = (w * z - w * zNew) / 2;
    const double offY = (h * s.ctx.ZoomY - h * zNew) / 2;
    {
        HeldScreenRedraw held(s);
        s.ctx.ZoomX = zNew;
        s.ctx.ZoomY = zNew;
        c.SetScaleWidth(static_cast<float>((w - 4) * zNew));
        c.SetScaleHeight(static_cast<float>((h - 4) * zNew));
        // The old bar values are the starting origin, so this has to come before the bars are set.
        c.SetScaleLeft(static_cast<float>(std::floor(s.HScroll1.Value * 2.0 + offX)));
        c.SetScaleTop(static_cast<float>(std::floor(s.VScroll1.Value * 2.0 + offY)));
        SetBarValue(s, ScrollAxis::Horizontal, StepBarValue(s.HScroll1, c.ScaleLeft(), c.ScaleWidth()));
        SetBarValue(s, ScrollAxis::Vertical, StepBarValue(s.VScroll1, c.ScaleTop(), c.ScaleHeight()));
    }
    ShowBars(s);
    Redraw(s);
}

}  // namespace

FitBox FitExtent(const model::Plan& plan, const FitRequest& request, RedrawServices& services) {
    // The box starts inside out, so the first vertex replaces both corners.
    FitBox box{{kStartBox, kStartBox}, {-kStartBox, -kStartBox}};
    if (request.HojyoSnapOn) services.GetHojyoExtents(plan, request.floor, box.min, box.max);
    std::array<model::LayerIndex, 3> layers{model::KaiToRoomLayer(request.floor),
                                            model::KaiToTateguLayer(request.floor), model::LayerGaikou};
    const size_t layerCount = request.layers == FitLayers::ExteriorLayers ? 2 : 3;
    // The exterior layer moves into the fittings' slot, and the count of 2 keeps it from being
    // walked twice.
    if (request.layers == FitLayers::ExteriorLayers) layers[1] = model::LayerGaikou;
    for (size_t i = 0; i < layerCount; ++i) {
        WalkForward(plan, plan.elements.LayerHeads[layers[i]].Head, [&](model::ElementIndex e) {
            const model::PlanElement& el = plan.elements.At(e);
            if ((el.Flags & model::FlagHidden) != 0) return;
            for (const model::Point p : model::ElementVertices(el)) {
                box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
                box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
            }
        });
    }
    const bool untouched =
        box.min == model::Point{kStartBox, kStartBox} && box.max == model::Point{-kStartBox, -kStartBox};
    if (untouched) box = {{-kEmptyFloorHalf, -kEmptyFloorHalf}, {kEmptyFloorHalf, kEmptyFloorHalf}};
    return box;
}

void CmdDispFit(PlanScreen& screen, const model::Plan& plan, const FitRequest& request,
                RedrawServices& services) {
    const FitBox box = FitExtent(plan, request, services);
    if (ShowBox(screen, box.min, box.max, 4)) Redraw(screen);
}

void ZoomToRect(PlanScreen& screen, model::Point p, model::Point q) {
    if (!ShowBox(screen, p, q, 2)) return;
    // Set before the redraw, and only when the view really changed.
    screen.gDispChangeFlag = true;
    Redraw(screen);
}

void CmdZoomIn(PlanScreen& screen) {
    // The limit is tested before the step, so zoom 6 still goes to 2 and, on the way out, 45 to
    // 49. The limit must stay above the step size, or the zoom could reach zero.
    if (screen.ctx.ZoomX >= kZoomInLimit) ZoomStep(screen, -4);
    SetEnabledZoomButton(screen);
}

void CmdZoomOut(PlanScreen& screen) {
    if (screen.ctx.ZoomX < kZoomOutLimit) ZoomStep(screen, 4);
    SetEnabledZoomButton(screen);
}

void SetEnabledZoomButton(PlanScreen& screen) {
    if (screen.host != nullptr)
        screen.host->SetZoomButtons(screen.ctx.ZoomX >= kZoomInLimit, screen.ctx.ZoomX < kZoomOutLimit);
}

void ScrollBarChange(PlanScreen& screen, ScrollAxis axis, int32_t value) {
    platform::Canvas& c = screen.Canvas();
    {
        HeldScreenRedraw held(screen);
        Bar(screen, axis).Value = value;
        const model::Point old{static_cast<int32_t>(RoundHalfEven(c.ScaleLeft())),
                               static_cast<int32_t>(RoundHalfEven(c.ScaleTop()))};
        // Starts as the old origin so that only the scrolled axis differs; the host gets both
        // positions before the canvas moves.
        model::Point moved = old;
        (axis == ScrollAxis::Horizontal ? moved.x : moved.y) = value * 2;
        if (screen.host != nullptr) screen.host->MoveControls(old, moved);
        if (axis == ScrollAxis::Horizontal)
            c.SetScaleLeft(static_cast<float>(value * 2));
        else
            c.SetScaleTop(static_cast<float>(value * 2));
    }
    Redraw(screen);
}

}  // namespace planview
