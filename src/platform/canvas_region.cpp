/*
 * Builds regions of device pixels as painter paths, joins them by path geometry into new regions
 * that leave both operands unchanged, and answers pixel tests and bounds from the same path.
 */
#include "platform/canvas_region.h"

#include <QPolygonF>
#include <cmath>

namespace platform {

CanvasRegion CanvasRegion::FromRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    QPainterPath path;
    // Corners may come in either order: 10, 0, 0, 5 gives the same path as 0, 0, 10, 5.
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    path.addRect(QRectF(left, top, right - left, bottom - top));
    return CanvasRegion(path);
}

CanvasRegion CanvasRegion::FromDevicePolygon(const std::vector<DevicePoint>& points, PolyFillMode mode) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const auto& p : points) polygon << QPointF(p.x, p.y);
    QPainterPath path;
    // Fewer than three points enclose no area, so the region stays empty.
    if (polygon.size() >= 3) {
        path.addPolygon(polygon);
        path.closeSubpath();
    }
    path.setFillRule(mode == PolyFillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill);
    return CanvasRegion(path);
}

CanvasRegion CanvasRegion::Combined(const CanvasRegion& other, RegionCombine mode) const {
    switch (mode) {
        case RegionCombine::And:
            return CanvasRegion(path_.intersected(other.path_));
        case RegionCombine::Or:
            return CanvasRegion(path_.united(other.path_));
        case RegionCombine::Xor:
            // Each region minus the other, then joined, leaves what lies in exactly one of them.
            return CanvasRegion(path_.subtracted(other.path_).united(other.path_.subtracted(path_)));
        case RegionCombine::Diff:
            return CanvasRegion(path_.subtracted(other.path_));
        case RegionCombine::Copy:
            return other;
    }
    return other;
}

// For a span from 0 to 10, x = 0 is tested at 0.015625, inside, and x = 10 at 10.015625, outside.
bool CanvasRegion::Contains(int32_t x, int32_t y) const {
    // Pixel centres sit on integer coordinates; nudging toward the inside of the left and top edges
    // keeps those edges in and the right and bottom edges out.
    return path_.contains(QPointF(x + 1.0 / 64, y + 1.0 / 64));
}

QRect CanvasRegion::BoundingRect() const {
    QRectF r = path_.boundingRect();
    int left = static_cast<int>(std::floor(r.left()));
    int top = static_cast<int>(std::floor(r.top()));
    int right = static_cast<int>(std::ceil(r.right()));
    int bottom = static_cast<int>(std::ceil(r.bottom()));
    // This QRect constructor takes the last pixel inside, hence the minus one: edges 0 and 10 give
    // 0 to 9, width 10. An empty path gives width 0.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

}  // namespace platform
