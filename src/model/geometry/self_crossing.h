#pragma once
// The self-crossing test of a dragged outline: whether some edge is crossed, in the sense of
// CountPolylineCrossings, more than twice by the edges of its own outline (its two neighbours meet it
// at the shared vertices). The same answer as counting every edge against the whole outline, found
// through runs of edges that x and y follow without turning back, so a drag of an outline of many
// points stays live.
#include <span>

#include "model/geometry/geometry.h"

namespace model {

// One crossing as CountPolylineCrossings counts it: the lines of edge a-b and segment p-q meet at a point
// within 3 units of both. Never true for a zero-length edge or segment, nor for parallel lines.
bool EdgeCrossedBy(Point a, Point b, Point p, Point q);

// Outlines of two points or fewer never cross themselves.
bool OutlineCrossesItself(std::span<const Point> points, PolylineShape shape);

}  // namespace model
