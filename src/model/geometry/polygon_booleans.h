#pragma once
// Polygon operations on the outline segment set: the outer boundary of one self-overlapping polygon, and
// the difference and intersection of two positively oriented polygons. A set that outgrows its 16-bit count
// fails the operation: the polygon is left as it was, or the caller's set is left empty with an error.
#include <cstdint>
#include <span>
#include <vector>

#include "model/outline/gaisyu_set.h"
#include "platform/result.h"

namespace model {

// Replaces the polygon by its outer boundary under the non-zero winding rule: the parts that lie inside
// other parts go. An empty polygon stays as it is.
platform::Status PolygonOutline(std::vector<Point>& polygon, int16_t& n);

// Leave the boundary of A - B (A's edges outside B in A's direction, B's edges inside A reversed) or of
// A ∩ B in the set, for the caller to chain or pop and then erase. The value is true when the two
// boundaries cross or touch away from their vertices and something is left.
platform::Result<bool> GaisyuSubtract(GaisyuSet& set, std::span<const Point> a, std::span<const Point> b);
platform::Result<bool> GaisyuIntersect(GaisyuSet& set, std::span<const Point> a, std::span<const Point> b);

}  // namespace model
