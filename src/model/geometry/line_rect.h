#pragma once
// The rectangle standing on a base line, as fixtures, exterior parts and roof parts are placed, and
// the side of a base line a point lies on, as a fitting's opening side is chosen.
#include <array>
#include <cstdint>

#include "model/geometry/geometry_types.h"

namespace model {

// Corners (0, 0), (length, 0), (length, depth), (0, depth) of the rectangle's own frame, whose x runs
// from a toward b and whose y is x turned a quarter toward the screen's y; each rounded. A length of 0
// takes the base line's length. A base line without length has no direction: the rectangle then runs
// along the x axis.
std::array<Point, 4> MakeRectOnLine(Point a, Point b, int32_t length, int32_t depth);

// Whether p lies inside that rectangle (winding rule, left and top edges inside); a length of 0 is
// replaced by the base line's length, handed back.
bool IsPointInLineRect(Point p, Point a, Point b, int32_t& length, int32_t depth);

// Which quarter of the base line a-b the point p lies in, measured from the line's midpoint: 0 past
// the midpoint toward b on the side of the normal (−dy, dx) or on the line, 1 before the midpoint on
// that side, 2 before it on the other side, 3 past it on the other side; 0 for a base line without
// length.
int16_t GetLineQuadrant(Point a, Point b, Point p);

}  // namespace model
