/*
 * Builds the rectangle standing on a base line and places points relative to that rectangle or to
 * the line's midpoint. IsPointInLineRect takes its corners from MakeRectOnLine, so the hit test
 * uses the same rounded corners that other callers of MakeRectOnLine get.
 */
#include "model/geometry/line_rect.h"

#include <cmath>

#include "model/geometry/geometry.h"
#include "model/geometry/geometry_arith.h"
#include "model/geometry/polygon_offset.h"
#include "platform/numbers.h"

namespace model {

std::array<Point, 4> MakeRectOnLine(Point a, Point b, int32_t length, int32_t depth) {
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    const double baseLength = std::sqrt(dx * dx + dy * dy);
    const double cos = baseLength > 0 ? dx / baseLength : 1;
    const double sin = baseLength > 0 ? dy / baseLength : 0;
    // Only an exact 0 takes the base length. A negative length runs the rectangle backwards from
    // a, and a negative depth puts it on the other side of the line.
    const double l = length == 0 ? RoundLong(baseLength) : length;
    const double w = depth;
    auto place = [&](double u, double v) {
        return Point{RoundLong(u * cos - v * sin + a.x), RoundLong(u * sin + v * cos + a.y)};
    };
    return {place(0, 0), place(l, 0), place(l, w), place(0, w)};
}

bool IsPointInLineRect(Point p, Point a, Point b, int32_t& length, int32_t depth) {
    if (length == 0) length = RoundLong(DistanceDouble(a, b));
    const std::array<Point, 4> corners = MakeRectOnLine(a, b, length, depth);
    return PointInElementPolygon(corners, 0, p.x, p.y);
}

int16_t GetLineQuadrant(Point a, Point b, Point p) {
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0.0001) return 0;
    const double ux = dx / length, uy = dy / length;
    const double px = double(p.x) - a.x, py = double(p.y) - a.y;
    // Rounded before the sign is read: a point up to half a unit behind the midpoint or the line still
    // counts as past it or on it.
    const bool past = platform::RoundHalfEven(px * ux + py * uy - length / 2) >= 0;
    // With a (0,0) and b (100,0), the point (70,20) is past the midpoint on the normal's side and
    // gives 0, while (30,-20) gives 2.
    const bool normalSide = platform::RoundHalfEven(ux * py - uy * px) >= 0;
    if (normalSide) return past ? 0 : 1;
    return past ? 3 : 2;
}

}  // namespace model
