/*
 * Computes bounding boxes and normalised rectangles, resizes segments and converts points between
 * plan, local-frame and canvas coordinates. An empty box holds the largest integer in min and the
 * smallest in max, so extending it needs no special case for the first point. The segment and
 * coordinate conversions calculate in doubles and round through RoundLong, so a result outside 32
 * bits throws GeometryError instead of wrapping.
 */
#include "model/geometry/geometry_boxes.h"

#include <algorithm>
#include <cmath>

#include "model/geometry/geometry_arith.h"

namespace model {

BoundingBox InitBoundingBox() {
    return BoundingBox{};
}

void ExtendBoundingBox(BoundingBox& box, Point p) {
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
}

void PointsBoundingBox(std::span<const Point> polygon, BoundingBox& box, BoxStart start) {
    if (polygon.empty()) return;
    if (start == BoxStart::FromFirstVertex) box = {polygon[0], polygon[0]};
    for (size_t i = 1; i < polygon.size(); ++i) ExtendBoundingBox(box, polygon[i]);
}

std::array<Point, 2> RectFromPoints(Point p, Point q) {
    return {Point{std::min(p.x, q.x), std::min(p.y, q.y)}, Point{std::max(p.x, q.x), std::max(p.y, q.y)}};
}

bool NormalizeRect(RectRecord& rect) {
    if (rect.y1 == rect.y2 || rect.x1 == rect.x2) return false;
    if (rect.y1 > rect.y2) std::swap(rect.y1, rect.y2);
    if (rect.x1 > rect.x2) std::swap(rect.x1, rect.x2);
    return true;
}

// Moves each end by half the surplus, counted in whole tenths of a millimetre.
void SetSegmentLength(Point& p, Point& q, int32_t length) {
    const double dx = double(q.x) - p.x;
    const double dy = double(q.y) - p.y;
    const double l = std::sqrt(dx * dx + dy * dy);
    if (l < 0.0001) return;
    // For (0,0)-(100,0) set to length 80, k is 100 tenths and ux is 0.1 per tenth, so the ends
    // move to 10 and 90. A negative k lengthens the segment.
    const int32_t k = RoundLong((l - length) * 10 / 2);
    const double ux = dx / (l * 10);
    const double uy = dy / (l * 10);
    q = {RoundLong(q.x - k * ux), RoundLong(q.y - k * uy)};
    p = {RoundLong(p.x + k * ux), RoundLong(p.y + k * uy)};
}

Point ToLocalFrame(Point p, const LocalFrame& frame) {
    const double dx = double(p.x) - frame.origin.x;
    const double dy = double(p.y) - frame.origin.y;
    return {RoundLong(dx * frame.cos + dy * frame.sin), RoundLong(-dx * frame.sin + dy * frame.cos)};
}

// Undoes ToLocalFrame, up to rounding, only while cos and sin are those of one angle; otherwise
// the points are scaled as well.
Point FromLocalFrame(Point local, const LocalFrame& frame) {
    return {RoundLong(local.x * frame.cos - local.y * frame.sin + frame.origin.x),
            RoundLong(local.x * frame.sin + local.y * frame.cos + frame.origin.y)};
}

void PlanToCanvasPoints(CanvasOrigin canvas, std::span<const Point> points, double scaleX, double scaleY,
                        std::vector<Point>& devicePoints) {
    // The extra last entry stays (0,0). The buffer is refilled before points is read, so points
    // must not view it.
    devicePoints.assign(points.size() + 1, Point{});
    for (size_t i = 0; i < points.size(); ++i) {
        devicePoints[i] = {RoundLong(DivideChecked(points[i].x - canvas.scaleLeft, scaleX)),
                           RoundLong(DivideChecked(points[i].y - canvas.scaleTop, scaleY))};
    }
}

}  // namespace model
