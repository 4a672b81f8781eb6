#pragma once
// The roof's geometric engine: the outline rises edge plane by edge plane, and at each height where a
// vertex meets another edge's plane the swept strips are recorded and the surviving pieces start again.
#include "elements/roofs/roof_work.h"

namespace roofs {

// The unit 3-D direction (x, height, y) along which a vertex rises so that both its edges' planes rise
// at their slopes (rise per 10; 0 is a vertical plane).
YaneRise CalcRiseDirection(model::Point p, model::Point prev, model::Point next, double koubaiIn,
                           double koubaiOut);
// The planes of the edges of work polygon 0.
void MakeYaneEdgePlanes(YaneWork& work);
// The lowest height above the polygon's height at which one of its vertices meets an eaves edge's
// plane; kYaneNoEvent when none.
inline constexpr double kYaneNoEvent = 2147483647.0;
double NextYaneEventHeight(const YaneWork& work, int32_t polygon);
// Shrinks every polygon from polygon 0 up, generation by generation, filling the strips. Throws
// YaneGenerationError or model::GeometryError when the generation cannot go on.
void ShrinkYaneWork(YaneWork& work);

}  // namespace roofs
