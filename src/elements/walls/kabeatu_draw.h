#pragma once
// Wall-thickness marks drawn as bands, their joints filled, and white openings cut where fittings sit.
// The redraw calls MakeKabeatuJoints, DrawKabeatuJoints and DrawKabeatuOpenings in this order for a
// floor, after its marks and before its fittings, which read the pairs the openings pass rebuilds.
#include <array>
#include <cstdint>

#include "elements/walls/walls_run.h"
#include "model/plan.h"
#include "planview/draw_context.h"

namespace walls {

// One mark or the rubber band of a mark: a band of the thickness centred on p0-p1 and ending at both
// points. Nothing in magnified mode.
void DrawKabeatuLine(planview::DrawContext& ctx, int16_t dispMode, model::Point p0, model::Point p1,
                     int16_t thickness, platform::Color colour);

// The joint table of the floor's marks, with each joint's polygon in pixels of ctx.target.
void MakeKabeatuJoints(WallsRun& run, const planview::DrawContext& ctx, const model::Plan& plan,
                       model::FloorIndex floor);
// Fills the joint polygons in the colour (marks mode only).
void DrawKabeatuJoints(const WallsRun& run, planview::DrawContext& ctx, platform::Color colour);
// Rebuilds the pairs of the floor's fittings, then, in marks mode, cuts the openings.
void DrawKabeatuOpenings(WallsRun& run, planview::DrawContext& ctx, const model::Plan& plan,
                         model::FloorIndex floor);
// The pairs alone: every fitting record (120, 120), then the thickness of each wall crossing a
// fitting's end: the marks in marks mode, the room edges with the standard thickness otherwise.
void MakeKabeatuPairs(WallsRun& run, const planview::DrawContext& ctx, const model::Plan& plan,
                      model::FloorIndex floor);

// Four pixel points filled in the fill colour; outlined in the outline colour unless it is -1.
void FillKabeatuQuad(planview::DrawContext& ctx, const std::array<model::Point, 4>& quad,
                     platform::Color fill, int32_t outline);

}  // namespace walls
