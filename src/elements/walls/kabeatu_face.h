#pragma once
// Points of fixtures and stairs pushed out of thick walls.
#include <cstdint>

#include "model/plan.h"

namespace walls {

// For every mark of the floor on which p lies, q moves across the mark to at least its face, measured
// from p along the x axis (a mark running more vertically) or the y axis. A q level with p on that
// axis stays there.
void OffsetToKabeatuFace(const model::Plan& plan, model::FloorIndex floor, model::Point p, model::Point& q);

}  // namespace walls
