/*
 * Plane geometry on whole-number points: distances, angles, line equations, intersections,
 * crossings and areas. Some functions work through the Long helpers and others in double or in 64
 * and 128 bits, so two that look alike are not interchangeable for large coordinates.
 * LineCoefficients supplies the distance and foot functions, while IntersectLines and
 * PointOnSegment together decide in EdgeCrossedBy whether two segments meet.
 */
#include "model/geometry/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "model/geometry/geometry_arith.h"
#include "model/geometry/self_crossing.h"
#include "platform/check.h"

namespace model {
namespace {

using Wide = __int128;

constexpr double kPi = std::numbers::pi;

// Within this of the origin every product and sum below fits 64 bits exactly, and so converts to
// double as the 128-bit value does: the 128-bit work is kept for plans far out.
constexpr int64_t kNarrow = int64_t{1} << 29;

// With these strict bounds a coordinate difference stays below 2^30 and a product below 2^59,
// which leaves room for the sums of products formed below.
bool Narrow(Point p) {
    return p.x > -kNarrow && p.x < kNarrow && p.y > -kNarrow && p.y < kNarrow;
}

// Fits a fraction to a Long, or reports that it does not.
bool FitsLong(double v) {
    // NaN fails both comparisons and so counts as not fitting.
    return v >= INT32_MIN && v <= INT32_MAX;
}

}  // namespace

int32_t Distance(Point p, Point q) {
    double dx = SubLong(q.x, p.x);
    double dy = SubLong(q.y, p.y);
    return RoundLong(std::sqrt(dx * dx + dy * dy));
}

double DistanceDouble(Point p, Point q) {
    double dx = double(q.x) - p.x;
    double dy = double(q.y) - p.y;
    return std::sqrt(dx * dx + dy * dy);
}

int32_t ManhattanDistance(Point p, Point q) {
    int32_t dx = SubLong(q.x, p.x);
    int32_t dy = SubLong(q.y, p.y);
    return AddLong(FitLong(Abs64(dx)), FitLong(Abs64(dy)));
}

Point Midpoint(Point p, Point q) {
    return {RoundLong(AddLong(p.x, q.x) / 2.0), RoundLong(AddLong(p.y, q.y) / 2.0)};
}

bool PointsEqual(Point p, Point q) {
    return p.x == q.x && p.y == q.y;
}

int CountPointOccurrences(std::span<const Point> polygon, Point p) {
    return static_cast<int>(std::count(polygon.begin(), polygon.end(), p));
}

double CrossProduct(Vector u, Vector v) {
    return u.dx * v.dy - u.dy * v.dx;
}

double DotProduct(Vector u, Vector v) {
    return u.dx * v.dx + u.dy * v.dy;
}

// Whole coordinates closer than 0.0001 are equal points; they give a zero vector and false, so u
// is written either way.
bool UnitDirection(Point p, Point q, Vector& u) {
    double dx = double(q.x) - p.x;
    double dy = double(q.y) - p.y;
    double length = std::sqrt(dx * dx + dy * dy);
    if (length >= 0.0001) {
        u = {dx / length, dy / length};
        return true;
    }
    u = {0, 0};
    return false;
}

// Coinciding points skip the division and return a zero direction with length 0, so a caller
// recognises them by the length.
DirectionAndLength UnitVectorAndLength(Point p, Point q) {
    DirectionAndLength r{double(q.x) - p.x, double(q.y) - p.y, 0};
    r.length = std::sqrt(r.dx * r.dx + r.dy * r.dy);
    if (r.length > 0.0001) {
        r.dx /= r.length;
        r.dy /= r.length;
    }
    return r;
}

// atan covers only the right half-plane, so a negative dx is shifted by half a turn: (-1, 1) gives
// -pi/4 + pi = 3pi/4. A zero vector gives pi/2.
double AngleOfVector(double dx, double dy) {
    if (std::abs(dx) < 0.0001) return dy >= 0 ? kPi / 2 : -kPi / 2;
    double a = std::atan(dy / dx);
    if (dx < 0) a += dy >= 0 ? kPi : -kPi;
    return a;
}

// The signed turn from u to v, from the ratio of cross to dot product, in which the lengths
// cancel. From (1, 0) to (0, -1) the cross product is -1 and the dot product 0, which gives -pi/2.
double VectorAngle(Vector u, Vector v) {
    double k = CrossProduct(u, v);
    double e = DotProduct(u, v);
    if (std::abs(e) < 0.0001) return k >= 0 ? kPi / 2 : -kPi / 2;
    double a = std::atan(k / e);
    if (e < 0) a += k >= 0 ? kPi : -kPi;
    return a;
}

// Exact in 64 bits: the same coefficients wherever 32 bits held them, and no failure for plans drawn
// far from the origin (site plans).
LineEquation LineCoefficients(Point p, Point q) {
    // The line value a*x + b*y + c is negative on the side of the left normal: p (0, 0) and q (10,
    // 0) give 0, -10, 0, so the point (3, 5) has the value -50.
    const int64_t c = int64_t{q.x} * p.y - int64_t{p.x} * q.y;
    return {double(int64_t{q.y} - p.y), double(int64_t{p.x} - q.x), double(c)};
}

float PointLineDistance(float x, float y, Point p, Point q) {
    LineEquation l = LineCoefficients(p, q);
    double value = std::abs(l.a * x + l.b * y + l.c);
    return static_cast<float>(DivideChecked(value, std::sqrt(l.a * l.a + l.b * l.b)));
}

// x and y are both input and result, so both feet are computed before either is stored.
void FootOnLineEquation(const LineEquation& line, float& x, float& y) {
    const double a = line.a, b = line.b, c = line.c;
    double d = a * a + b * b;
    double fx = DivideChecked(b * b * x - a * b * y - a * c, d);
    double fy = DivideChecked(a * a * y - a * b * x - b * c, d);
    x = static_cast<float>(fx);
    y = static_cast<float>(fy);
}

void FootOfPerpendicular(float& x, float& y, Point p, Point q) {
    FootOnLineEquation(LineCoefficients(p, q), x, y);
}

// Positive on the left-normal side, opposite to SignedDistanceToLine: for p (0, 0), q (10, 0) and
// r (3, 5) the distance is 5 here and -5 there. The scale does not apply to the offset.
int32_t ScaledLineDistance(Point p, Point q, Point r, int32_t offset, double scale) {
    double dx = double(q.x) - p.x;
    double dy = double(q.y) - p.y;
    double length = std::sqrt(dx * dx + dy * dy);
    double across = (double(r.y) - p.y) * dx - (double(r.x) - p.x) * dy;
    return RoundLong(DivideChecked(across, length) * scale + offset);
}

int32_t SignedDistanceToLine(Point r, Point p, Point q) {
    double ex = double(p.x) - q.x;
    double ey = double(q.y) - p.y;
    double length = std::sqrt(ex * ex + ey * ey);
    if (length < 0.0001) return 0;
    int32_t n = AddLong(MulLong(r.y, SubLong(p.x, q.x)), MulLong(SubLong(q.y, p.y), r.x));
    n = SubLong(AddLong(n, MulLong(q.x, p.y)), MulLong(q.y, p.x));
    return RoundLong(n / length);
}

int PointSideOfLine(Point p, Point q, Point r) {
    int32_t v = AddLong(MulLong(SubLong(p.x, q.x), r.y), MulLong(SubLong(q.y, p.y), r.x));
    v = SubLong(AddLong(v, MulLong(q.x, p.y)), MulLong(p.x, q.y));
    return SignOf(v);
}

// The products are exact in 128 bits, so plans far from the origin intersect as near ones do.
bool IntersectLines(Point p1, Point p2, Point p3, Point p4, Point& x) {
    // Solves for t, the position of the meeting point along p1 to p2, without limiting it to the
    // segment. The lines (0, 0)-(10, 0) and (4, -5)-(4, 5) give d = -100, n = -40, t = 0.4 and the
    // point (4, 0). Parallel lines, or a pair of equal points, make d zero.
    const int64_t ax = int64_t{p2.x} - p1.x, ay = int64_t{p2.y} - p1.y;
    const int64_t bx = int64_t{p3.x} - p4.x, by = int64_t{p3.y} - p4.y;
    double t;
    if (Narrow(p1) && Narrow(p2) && Narrow(p3) && Narrow(p4)) {
        const int64_t d = ax * by - bx * ay;
        if (d == 0) return false;
        const int64_t n = (int64_t{p1.x} - p3.x) * p4.y + (int64_t{p4.x} - p1.x) * p3.y + bx * p1.y;
        t = double(n) / double(d);
    } else {
        const Wide d = Wide{ax} * by - Wide{bx} * ay;
        if (d == 0) return false;
        const Wide n =
            Wide{int64_t{p1.x} - p3.x} * p4.y + Wide{int64_t{p4.x} - p1.x} * p3.y + Wide{bx} * p1.y;
        t = double(n) / double(d);
    }
    const double rx = platform::RoundHalfEven(double(ax) * t + p1.x);
    const double ry = platform::RoundHalfEven(t * double(ay) + p1.y);
    // Nearly parallel lines can meet beyond the 32-bit range, where the casts would be undefined;
    // x is left unchanged then.
    if (!FitsLong(rx) || !FitsLong(ry)) return false;
    x = {static_cast<int32_t>(rx), static_cast<int32_t>(ry)};
    return true;
}

// Products exact, in 128 bits far out, for the same reason as IntersectLines: the two are used together.
bool PointOnSegment(Point x, Point p, Point q, int16_t tolerance) {
    const int64_t dx = int64_t{q.x} - p.x, dy = int64_t{q.y} - p.y;
    // The range is tested along the longer axis only, where the ends lie furthest apart; a point
    // less than the tolerance beyond an end still counts.
    const bool onY = Abs64(dy) > Abs64(dx);
    const int64_t v = onY ? x.y : x.x, a = onY ? p.y : p.x, b = onY ? q.y : q.x;
    const bool inRange =
        SignOf(v - a) != SignOf(v - b) || Abs64(v - a) < tolerance || Abs64(v - b) < tolerance;
    if (!inRange) return false;
    const double sd = Narrow(x) && Narrow(p) && Narrow(q)
                          ? double(dy * x.x - dx * x.y + (int64_t{p.y} * q.x - int64_t{q.y} * p.x))
                          : double(Wide{dy} * x.x - Wide{dx} * x.y + (Wide{p.y} * q.x - Wide{q.y} * p.x));
    const double length2 = double(dx) * double(dx) + double(dy) * double(dy);
    // A segment of no length holds no point, not even its own end.
    if (length2 == 0) return false;
    // Clearly off or clearly on the segment's line, by a factor no rounding comes near, needs no
    // division.
    const double sd2 = sd * sd, tt = double(tolerance) * tolerance;
    // With tolerance 3, a squared distance above 18 is off and one below 4.5 is on; only values
    // between them reach the division and the single-precision comparison with 9.
    if (tolerance >= 1) {
        if (sd2 > 2 * tt * length2) return false;
        if (2 * sd2 < tt * length2) return true;
    }
    const float d2 = static_cast<float>(sd2 / length2);
    const float t = tolerance;
    return t * t >= d2;
}

// The meeting point is rounded to whole units and may lie slightly off both segments, hence the
// tolerance of 3. Segments that stop just short of each other therefore count as crossing too.
bool EdgeCrossedBy(Point a, Point b, Point p, Point q) {
    Point x;
    return IntersectLines(a, b, p, q, x) && PointOnSegment(x, a, b, 3) && PointOnSegment(x, p, q, 3);
}

// A crossing at a shared vertex counts once for each edge that meets there, so the result can
// exceed the number of distinct crossing points.
int CountPolylineCrossings(std::span<const Point> polyline, PolylineShape shape, Point p, Point q) {
    const size_t n = polyline.size();
    if (n < 2) return 0;
    int count = 0;
    auto crosses = [&](Point a, Point b) { return EdgeCrossedBy(a, b, p, q); };
    for (size_t i = 0; i + 1 < n; ++i)
        if (crosses(polyline[i], polyline[i + 1])) ++count;
    if (shape == PolylineShape::Closed && crosses(polyline[n - 1], polyline[0])) ++count;
    return count;
}

// Each x goes through single precision first, as the stored areas were computed.
double TwicePolygonArea(std::span<const Point> polygon) {
    // The sign gives the vertex order: (0, 0), (10, 0), (10, 10), (0, 10) sums to 200, and the
    // reverse order to -200. Single precision drops units above 2^24, so taking x directly would
    // change areas far out.
    const size_t n = polygon.size();
    double sum = 0;
    for (size_t i = 0; i < n; ++i) {
        const Point& prev = polygon[i == 0 ? n - 1 : i - 1];
        const Point& cur = polygon[i];
        sum += double(float(prev.x)) * cur.y - double(float(cur.x)) * prev.y;
    }
    return sum;
}

double PolygonPerimeter(std::span<const Point> polygon) {
    const size_t n = polygon.size();
    double sum = 0;
    // The remainder closes the outline from the last point to the first; an empty polygon never
    // reaches it and gives 0.
    for (size_t i = 0; i < n; ++i) sum += DistanceDouble(polygon[i], polygon[(i + 1) % n]);
    return sum;
}

}  // namespace model
