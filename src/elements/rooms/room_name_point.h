#pragma once
// Where a room's name label sits: a point picked from the outline alone. A convex room gets a point
// near its centre; any other room the middle of the widest diagonal that clipping ears off the outline
// cuts, a horizontal run counting twice a vertical one.
#include <span>

#include "model/point.h"

namespace rooms {

// False, with the point untouched, for an outline of fewer than three points. Otherwise the point lies
// inside a simple outline, and inside the outline's bounding box whatever the outline.
bool FindRoomNamePoint(std::span<const model::Point> points, model::Point& point);

}  // namespace rooms
