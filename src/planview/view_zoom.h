#pragma once
// Zoom, fit and scroll of the plan view. The zoom is a whole number of plan millimetres per pixel,
// stepped by 4; the view origin is twice the values of the two scroll bars. Every operation changes
// what it changes behind the lowered redraw gate and ends with one redraw.
#include <cstdint>

#include "model/plan.h"
#include "model/point.h"
#include "planview/plan_redraw.h"
#include "planview/plan_screen.h"

namespace planview {

// Zoom in is allowed from this zoom up, zoom out below kZoomOutLimit.
inline constexpr double kZoomInLimit = 6;
inline constexpr double kZoomOutLimit = 48;

// Which layers a fit frames: the exterior inputs leave the floor's fittings out.
enum class FitLayers : int8_t { PlanLayers, ExteriorLayers };

struct FitRequest {
    model::FloorIndex floor = model::kFloor1;
    FitLayers layers = FitLayers::PlanLayers;
    bool HojyoSnapOn = false;  // the auxiliary lines are framed too
};

// The box a fit frames: the vertices of the visible elements of the floor, or (-7000, -7000) to
// (7000, 7000) when there are none.
struct FitBox {
    model::Point min;
    model::Point max;
};
FitBox FitExtent(const model::Plan& plan, const FitRequest& request, RedrawServices& services);

// Fits the floor into the canvas ("全体表示").
void CmdDispFit(PlanScreen& screen, const model::Plan& plan, const FitRequest& request,
                RedrawServices& services);
// Shows the rectangle p-q (p the smaller corner) centred, as large as the zoom allows. A canvas of 4
// pixels or less has no client area to fit into and is left alone.
void ZoomToRect(PlanScreen& screen, model::Point p, model::Point q);
// One zoom step about the view centre ("拡大", "縮小").
void CmdZoomIn(PlanScreen& screen);
void CmdZoomOut(PlanScreen& screen);
// kZoomUp and kZoomDown enabled by the same limits as the zoom steps.
void SetEnabledZoomButton(PlanScreen& screen);

enum class ScrollAxis : int8_t { Horizontal, Vertical };
// The Change and Scroll events of a bar: the bar now reads value; the origin follows at twice it.
void ScrollBarChange(PlanScreen& screen, ScrollAxis axis, int32_t value);

}  // namespace planview
