#include "platform/polygon_region.h"

#include <algorithm>

namespace platform {

PolygonRegion PolygonRegion::FromPolygon(std::span<const RegionPoint> points, FillRule rule) {
    PolygonRegion r;
    if (points.size() < 3) return r;
    r.points_.assign(points.begin(), points.end());
    r.rule_ = rule;
    r.valid_ = true;
    r.minX_ = r.maxX_ = points[0].x;
    r.minY_ = r.maxY_ = points[0].y;
    for (const RegionPoint& p : points) {
        r.minX_ = std::min(r.minX_, p.x);
        r.maxX_ = std::max(r.maxX_, p.x);
        r.minY_ = std::min(r.minY_, p.y);
        r.maxY_ = std::max(r.maxY_, p.y);
    }
    return r;
}

// Works in doubled coordinates, where the pixel centre (2x+1, 2y+1) has odd coordinates and every vertex
// even ones: a centre never lies level with a vertex, so only a centre exactly on an edge needs a rule,
// and counting such an edge as lying left of the centre gives the left/top-in, right/bottom-out pixels.
bool PolygonRegion::Contains(int32_t x, int32_t y) const {
    if (!valid_ || x < minX_ || x >= maxX_ || y < minY_ || y >= maxY_) return false;
    using Wide = __int128;
    const int64_t px = 2 * int64_t{x} + 1, py = 2 * int64_t{y} + 1;
    int winding = 0;
    const size_t n = points_.size();
    for (size_t i = 0; i < n; ++i) {
        const RegionPoint& a = points_[i];
        const RegionPoint& b = points_[(i + 1) % n];
        const int64_t ax = 2 * int64_t{a.x}, ay = 2 * int64_t{a.y};
        const int64_t bx = 2 * int64_t{b.x}, by = 2 * int64_t{b.y};
        if ((ay < py) == (by < py)) continue;
        // Positive when the centre lies left of the edge a->b (y growing downward, x to the right).
        const Wide side = Wide{bx - ax} * (py - ay) - Wide{px - ax} * (by - ay);
        if (ay < by) {
            if (side > 0) ++winding;
        } else {
            if (side < 0) --winding;
        }
    }
    return rule_ == FillRule::Winding ? winding != 0 : (winding & 1) != 0;
}

}  // namespace platform
