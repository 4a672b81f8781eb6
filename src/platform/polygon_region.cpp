/*
 * Keeps a copy of a polygon with its bounding box, and tries the box before the walk over the
 * edges.
 */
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

bool PolygonRegion::Contains(int32_t x, int32_t y) const {
    // Half-open like the polygon rule: with x from 0 to 10, pixel 9 (centre 9.5) may be inside,
    // pixel 10 (centre 10.5) cannot.
    if (!valid_ || x < minX_ || x >= maxX_ || y < minY_ || y >= maxY_) return false;
    return PolygonContains(std::span<const RegionPoint>(points_), rule_, x, y);
}

}  // namespace platform
