#pragma once
// The floor surface at a plan point: the room under it and its floor height. The stairs start from it,
// and the 3-D handrails of floor 1 stand on it.
#include <cstdint>

#include "model/indices.h"
#include "model/point.h"

namespace model {

struct Plan;

// The first room of the layer whose outline, shrunk by 90, holds the point; kNoElement when none.
ElementIndex FindRoomAt(const Plan& plan, Point p, LayerIndex layer);
// The absolute floor height at the point: the floor's level plus the room's floor height, that height
// alone in a room of floor 1 without walls, and the floor's level (0 on floor 1) outside every room.
// `room` is the room found.
int32_t GetYukaHeightAt(const Plan& plan, Point p, LayerIndex layer, FloorIndex floor, ElementIndex& room);

}  // namespace model
