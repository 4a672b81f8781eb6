#pragma once
// The automatic dimension chains of one floor, computed afresh at every drawing: the outer chains of
// the room corners and wall and column points, and the chains of the axis-parallel auxiliary lines.
#include <array>
#include <cstdint>

#include "elements/annotations/sunpou_chain.h"
#include "model/plan.h"
#include "planview/draw_context.h"

namespace annotations {

// One side of a floor's chains: the axis its distances run along, the base they are measured from,
// the half it keeps, and the chain's start and direction.
struct SunpouSide {
    bool alongX;  // distances along x (top and bottom), else along y
    int32_t base;
    bool keepHigh;
    int32_t centre;
    model::Point start;
    int32_t dx;
    int32_t dy;
};

// The room corners and the wall and column points of the floor into w; the corners of the rooms
// without walls widen ext instead.
void GatherOuterSunpou(const model::Plan& plan, model::FloorIndex floor, SunpouWork& w,
                       model::BoundingBox& ext);
// The outer sides in drawing order (top, left, right, bottom) of the gathered points and the extents.
std::array<SunpouSide, 4> OuterSunpouSides(const SunpouWork& w, model::BoundingBox ext);

void DrawOuterSunpou(planview::DrawContext& ctx, const model::Plan& plan, model::FloorIndex floor,
                     const SunpouLook& look);
void DrawHojyoSunpou(planview::DrawContext& ctx, const model::Plan& plan, model::FloorIndex floor,
                     const SunpouLook& look);

}  // namespace annotations
