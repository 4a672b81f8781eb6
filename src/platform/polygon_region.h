#pragma once
// A polygon region with the point test of the drawing system it replaces: a point names the pixel whose
// top-left corner it is, and it is inside when the pixel's centre is inside the polygon under the fill
// rule. So a point on a left or top boundary is inside and one on a right or bottom boundary outside.
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

struct RegionPoint {
    int32_t x = 0;
    int32_t y = 0;
};

enum class FillRule { Alternate, Winding };

// The region's point test straight over a caller's polygon (any point type with x and y), without making
// a region: for tests run against many polygons, one after the other. Fewer than three points contain
// nothing.
template <typename Point>
bool PolygonContains(std::span<const Point> points, FillRule rule, int32_t x, int32_t y);

class PolygonRegion {
  public:
    // No region: contains nothing.
    PolygonRegion() = default;

    // A polygon of fewer than three points is refused (no region).
    static PolygonRegion FromPolygon(std::span<const RegionPoint> points, FillRule rule);

    bool Valid() const { return valid_; }
    bool Contains(int32_t x, int32_t y) const;

  private:
    std::vector<RegionPoint> points_;
    FillRule rule_ = FillRule::Winding;
    bool valid_ = false;
    int32_t minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
};

// Works in doubled coordinates, where the pixel centre (2x+1, 2y+1) has odd coordinates and every vertex
// even ones: a centre never lies level with a vertex, so only a centre exactly on an edge needs a rule,
// and counting such an edge as lying left of the centre gives the left/top-in, right/bottom-out pixels.
template <typename Point>
bool PolygonContains(std::span<const Point> points, FillRule rule, int32_t x, int32_t y) {
    const size_t n = points.size();
    if (n < 3) return false;
    using Wide = __int128;
    const int64_t px = 2 * int64_t{x} + 1, py = 2 * int64_t{y} + 1;
    int winding = 0;
    for (size_t i = 0; i < n; ++i) {
        const Point& a = points[i];
        const Point& b = points[i + 1 == n ? 0 : i + 1];
        const int64_t ay = 2 * int64_t{a.y}, by = 2 * int64_t{b.y};
        if ((ay < py) == (by < py)) continue;
        const int64_t ax = 2 * int64_t{a.x}, bx = 2 * int64_t{b.x};
        // Positive when the centre lies left of the edge a->b (y growing downward, x to the right).
        const Wide side = Wide{bx - ax} * (py - ay) - Wide{px - ax} * (by - ay);
        if (ay < by) {
            if (side > 0) ++winding;
        } else {
            if (side < 0) --winding;
        }
    }
    return rule == FillRule::Winding ? winding != 0 : (winding & 1) != 0;
}

}  // namespace platform
