#pragma once
// Roof-face planes over scene vertices.
#include <span>

#include "model/geometry/geometry_types.h"

namespace model {

// The unit-normal plane through the first three vertices (Newell's method); they must not be collinear.
FacePlane MakePlaneEquation(std::span<const Vertex3> vertices);
// Height of the plane above the plan point, truncated to a whole number.
double PlaneZAt(const FacePlane& plane, Point p);

}  // namespace model
