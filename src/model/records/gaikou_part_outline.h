#pragma once
// The corners of a placed exterior part: its model footprint, scaled to its placed size, along its
// base line. The plan extents, picking and handles all measure a part by them.
#include <array>

#include "model/indices.h"
#include "model/point.h"

namespace model {

struct Plan;

// (0, 0), (W0, 0), (W0, D0), (0, D0) of the footprint scaled by a placed size above 0 and placed
// along the element's first two points; the two points themselves without a part record.
std::array<Point, 4> MakeGaikouPartOutline(const Plan& plan, ElementIndex element);

}  // namespace model
