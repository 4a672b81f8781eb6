/*
 * Tests segments against polygon outlines, cleans and transforms point arrays in place, and finds
 * centroids. The clean-up rests on unit directions: Direction feeds IsCorner,
 * MakeFirstVertexACorner uses both to settle where the outline starts, and CleanupPolygon then
 * packs the remaining corners to the front.
 */
#include "model/geometry/polygon_helpers.h"

#include <algorithm>
#include <cmath>

#include "model/geometry/geometry.h"
#include "model/geometry/geometry_arith.h"

namespace model {

namespace {

constexpr int16_t kOnOutline = 3;
constexpr double kStraight = 0.001;

bool Coincide(Point p, Point q) {
    return DistanceDouble(p, q) < 0.0001;
}

// Coincident points give the zero vector, which IsCorner then treats as no turn.
Vector Direction(Point p, Point q) {
    Vector u;
    UnitDirection(p, q, u);
    return u;
}

// For unit vectors the cross product is the sine of the turn, so both a straight run and a full
// reversal come out near 0 and are not corners.
bool IsCorner(Vector in, Vector out) {
    return std::abs(CrossProduct(in, out)) >= kStraight;
}

// Until vertex 0 is a corner, the closing vertex replaces it; the vertex count left.
size_t MakeFirstVertexACorner(std::span<Point> p, size_t n) {
    // With (5,0), (10,0), (10,10), (0,10), (0,0), vertex 0 lies mid-edge, so (0,0) moves into its
    // place and four vertices remain. A lone vertex coincides with itself, which brings n to 0.
    while (n > 0) {
        if (Coincide(p[n - 1], p[0])) {
            --n;
            continue;
        }
        // The last vertex is known to differ from vertex 0 here, so the search stops by n - 1 and
        // p[next] stays in range.
        size_t next = 1;
        while (next < n && Coincide(p[next], p[0])) ++next;
        if (IsCorner(Direction(p[n - 1], p[0]), Direction(p[0], p[next]))) break;
        p[0] = p[n - 1];
        --n;
    }
    return n;
}

// The points must not be empty, because the sums are divided by their number. The area stays 0.
PolygonCentroid MeanOf(std::span<const Point> points) {
    PolygonCentroid c;
    for (const Point& p : points) {
        c.x += p.x;
        c.y += p.y;
    }
    c.x /= static_cast<double>(points.size());
    c.y /= static_cast<double>(points.size());
    return c;
}

}  // namespace

int16_t CheckLineOnPolygon(std::span<const Point> polygon, Point a, Point b) {
    int16_t code = LineOffPolygon;
    size_t remembered = polygon.size();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point& p = polygon[i];
        const Point& q = polygon[(i + 1) % polygon.size()];
        if (PointOnSegment(a, p, q, kOnOutline)) {
            code |= LineStartOnPolygon;
            remembered = i;
        }
        if (PointOnSegment(b, p, q, kOnOutline)) {
            // Each edge tests a before b, so remembered equals i only when this edge carries both
            // ends. That answer overrides whatever code earlier edges gathered.
            if (i == remembered) return LineOnPolygonEdge;
            code |= LineEndOnPolygon;
            remembered = polygon.size();
        }
    }
    return code;
}

// In place, each step reading the array as the steps before left it: a dropped vertex 0 can be
// overwritten before the closing edge reads it.
int16_t CleanupPolygon(std::span<Point> polygon) {
    const size_t n = MakeFirstVertexACorner(polygon, polygon.size());
    if (n == 0) return 0;
    Vector d = Direction(polygon[n - 1], polygon[0]);
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vector e = Direction(polygon[i], polygon[(i + 1) % n]);
        // d changes only at a kept vertex, so slight bends add up against the last kept direction
        // until together they count as a corner.
        if (IsCorner(d, e)) {
            polygon[kept++] = polygon[i];
            d = e;
        }
    }
    return static_cast<int16_t>(kept);
}

void ReversePoints(std::span<Point> points) {
    std::reverse(points.begin(), points.end());
}

bool MakeWallRectangle(Point p, Point q, std::array<Point, 4>& rectangle, int16_t halfWidth) {
    const double dx = double(q.x) - p.x;
    const double dy = double(q.y) - p.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length < 0.1) return false;
    const double ux = dx / length, uy = dy / length;
    const double h = halfWidth;
    const double nx = -uy * h, ny = ux * h;
    const auto corner = [](double x, double y) { return Point{TruncLong(x + 0.5), TruncLong(y + 0.5)}; };
    // For (100,100)-(200,100) with half width 10 the corners are (90,110), (210,110), (210,90) and
    // (90,90).
    rectangle = {corner(p.x - h * ux + nx, p.y - h * uy + ny), corner(q.x + h * ux + nx, q.y + h * uy + ny),
                 corner(q.x + h * ux - nx, q.y + h * uy - ny), corner(p.x - h * ux - nx, p.y - h * uy - ny)};
    return true;
}

void RotateMovePoints(std::span<Point> points, double sine, double cosine, int32_t dx, int32_t dy) {
    for (Point& p : points) {
        const double x = p.x, y = p.y;
        // Truncating before the whole-number shift is added keeps the rounding independent of dx
        // and dy. If one point overflows, those before it have already been moved.
        p = {AddLong(TruncLong(x * cosine - y * sine), dx), AddLong(TruncLong(x * sine + y * cosine), dy)};
    }
}

PolygonCentroid GetPolygonCentroid(std::span<const Point> points) {
    if (points.empty()) return {};
    if (points.size() < 3) return MeanOf(points);
    const double area = TwicePolygonArea(points) / 2;
    if (area == 0) return MeanOf(points);
    double sx = 0, sy = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const double xi = points[i].x, yi = points[i].y;
        const double xj = points[(i + 1) % points.size()].x, yj = points[(i + 1) % points.size()].y;
        // Each edge adds its share of the area's first moment. These sums and the area both change
        // sign with the outline's direction, so the quotient does not. The square (0,0), (2,0),
        // (2,2), (0,2) has sx 4 and area 4, giving x = 1.
        sx += (xi * xi + xi * xj + xj * xj) * (yj - yi) / 6;
        sy += (yi * yi + yi * yj + yj * yj) * (xi - xj) / 6;
    }
    return {sx / area, sy / area, area};
}

}  // namespace model
