/*
 * Removes repeated vertices, offsets polygon corners and tests points against the result.
 * BisectorCorner applies one distance to both edges of a corner and CornerRule a separate one to
 * each; the public functions choose how these treat degenerate corners and round.
 * MakePolygonRegion chains the steps: it cleans a copy, offsets it and builds a region. A positive
 * distance moves corners inward on a polygon with positive TwicePolygonArea, except in
 * BisectorOffsetPoint, which reads its corner in reverse.
 */
#include "model/geometry/polygon_offset.h"

#include <cmath>
#include <stdexcept>

#include "model/geometry/geometry.h"
#include "model/geometry/geometry_arith.h"
#include "platform/check.h"

namespace model {
namespace {

// What a corner without a usable edge gets: a division error, or the straight corner of OffsetPolygon.
enum class DegenerateCorner { Fail, Straight };

// A corner whose edges are nearer than this to one line is offset as if straight.
constexpr double kStraightCornerCos = 0.999;

// Goes d along the normal of the incoming edge and h along that edge, where h is d over the
// tangent of half the corner angle. For prev (0,0), corner (100,0), next (100,100) and d 10, cos
// is 0, h is 10 and k is negative, giving (90,10).
Point BisectorCorner(Point prev, Point corner, Point next, double d, DegenerateCorner degenerate) {
    const int32_t ex = SubLong(prev.x, corner.x), ey = SubLong(prev.y, corner.y);
    const int32_t fx = SubLong(next.x, corner.x), fy = SubLong(next.y, corner.y);
    const double le = std::sqrt(double(ex) * ex + double(ey) * ey);
    const double lf = std::sqrt(double(fx) * fx + double(fy) * fy);
    // These products are checked 32-bit values, so a corner between two axis-parallel edges of
    // 50000 each throws Overflow here or at k.
    const double dot = AddLong(MulLong(ex, fx), MulLong(ey, fy));
    double cos = -1;
    if (degenerate == DegenerateCorner::Fail || std::abs(le * lf) >= 0.001) cos = DivideChecked(dot, le * lf);
    const int32_t k = SubLong(MulLong(ex, fy), MulLong(ey, fx));
    double h = 0;
    // Near cos 1 or -1 the corner moves only along the normal. This avoids a division by zero, and
    // at a sharp spike it stops the corner from flying far out.
    if (std::abs(cos) <= kStraightCornerCos) h = d / std::sqrt((1 - cos) / (1 + cos));
    if (k >= 0) h = -h;
    const double ux = DivideChecked(ex, le), uy = DivideChecked(ey, le);
    const double nx = uy, ny = -ux;
    return {RoundLong(corner.x + h * ux + d * nx), RoundLong(corner.y + h * uy + d * ny)};
}

enum class CornerRounding { Round, Truncate };

// Finds where the edge p-a shifted by da meets the edge p-b shifted by db; t is the distance along
// p-a. With p (100,0), a (0,0), b (100,100), da 10 and db 20, s is 1 and t is 20, giving (80,10).
// When s is below guard the edges are nearly in line, and t stays at db or -db instead of dividing
// by almost nothing. An edge without length throws Division.
Point CornerRule(Point p, Point a, Point b, double da, double db, double guard, CornerRounding rounding) {
    const float ux = float(SubLong(a.x, p.x)), uy = float(SubLong(a.y, p.y));
    const float vx = float(SubLong(b.x, p.x)), vy = float(SubLong(b.y, p.y));
    const double lu = std::sqrt(double(ux) * ux + double(uy) * uy);
    const double lv = std::sqrt(double(vx) * vx + double(vy) * vy);
    const double m = lu * lv;
    const double c = DivideChecked(double(ux) * vx + double(uy) * vy, m);
    const double s = -DivideChecked(double(ux) * vy - double(uy) * vx, m);
    double t = s >= 0 ? db : -db;
    if (std::abs(s) >= guard) t = (c * da + db) / s;
    const double hx = DivideChecked(ux, lu), hy = DivideChecked(uy, lu);
    const double ox = t * hx + da * hy;
    const double oy = t * hy - da * hx;
    if (rounding == CornerRounding::Truncate)
        return {AddLong(p.x, TruncLong(ox)), AddLong(p.y, TruncLong(oy))};
    return {RoundLong(p.x + ox), RoundLong(p.y + oy)};
}

// Vertex counts are handed back as int16_t, so more than 32767 vertices throw instead of wrapping.
int16_t FitCount(size_t n) {
    if (n > size_t(INT16_MAX)) throw GeometryError(GeometryFault::Overflow, "too many vertices");
    return static_cast<int16_t>(n);
}

std::vector<platform::RegionPoint> ToRegionPoints(std::span<const Point> points) {
    std::vector<platform::RegionPoint> r(points.size());
    for (size_t i = 0; i < points.size(); ++i) r[i] = {points[i].x, points[i].y};
    return r;
}

}  // namespace

void CleanPolygon(std::vector<Point>& polygon, int16_t& n) {
    KEST_CHECK(n >= 0 && size_t(n) <= polygon.size());
    int k = 0;
    // A run of equal points keeps its last one. Slot 0 may be overwritten before the closing
    // comparison reads it, but only by a point equal to the old vertex 0.
    for (int j = 0; j < n; ++j)
        if (!PointsEqual(polygon[j], polygon[(j + 1) % n])) polygon[k++] = polygon[j];
    while (k > 0 && ManhattanDistance(polygon[k - 1], polygon[0]) == 0) --k;
    n = static_cast<int16_t>(k);
    // The vector ends one longer than n; the extra slot is not a vertex.
    polygon.resize(size_t(k) + 1);
}

void CleanPolygonCopy(std::span<const Point> polygon, std::vector<Point>& copy, int16_t& count) {
    const size_t n = polygon.size();
    // The copy is reset before polygon is read, so polygon must not view it.
    copy.assign(n + 1, Point{});
    size_t k = 0;
    for (size_t j = 0; j < n; ++j)
        if (ManhattanDistance(polygon[j], polygon[(j + 1) % n]) > 0) copy[k++] = polygon[j];
    while (k > 0 && ManhattanDistance(copy[k - 1], copy[0]) == 0) --k;
    count = FitCount(k);
    copy.resize(k + 1);
}

Point BisectorOffsetPoint(Point p, Point q, Point r, double d) {
    // For (0,0), (100,0), (100,100) and d 10 this gives (110,-10), where OffsetPolygon gives
    // (90,10).
    return BisectorCorner(r, q, p, d, DegenerateCorner::Fail);
}

// Bounds how far BisectorCorner can move a corner, taken at the sharpest angle still mitred; the
// extra 1 covers rounding. A distance of 10 gives about 448.
double LargestCornerShift(double d) {
    const double along = d / std::sqrt((1 - kStraightCornerCos) / (1 + kStraightCornerCos));
    return std::sqrt(along * along + d * d) + 1;
}

void OffsetPolygon(std::span<const Point> source, std::vector<Point>& destination, int16_t d) {
    const size_t n = source.size();
    if (n == 0) return;
    // The destination only grows, so entries past n keep their old values. It must not share
    // storage with source, whose neighbouring corners are still read after earlier results are
    // written.
    if (destination.size() < n) destination.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Point prev = source[(i + n - 1) % n];
        const Point corner = source[i];
        // A zero-length incoming edge repeats the previous corner's result.
        if (DistanceDouble(prev, corner) < 0.001) {
            destination[i] = destination[(i + n - 1) % n];
            continue;
        }
        destination[i] = BisectorCorner(prev, corner, source[(i + 1) % n], d, DegenerateCorner::Straight);
    }
}

Point OffsetCornerPoint(Point p, Point a, Point b, double da, double db) {
    return CornerRule(p, a, b, da, db, 0.01, CornerRounding::Round);
}

// The smaller guard still solves for the crossing at much flatter corners than OffsetCornerPoint
// does. The shift, not the final coordinate, is truncated, so a shift of 7.9 moves the corner by
// 7.
Point OffsetCornerPointFix(Point p, Point a, Point b, double da, double db) {
    return CornerRule(p, a, b, da, db, 0.0001, CornerRounding::Truncate);
}

void OffsetPolygonEdges(std::span<Point> polygon, std::span<const int32_t> distances) {
    const size_t n = polygon.size();
    KEST_CHECK_MSG(distances.size() >= n, "one distance per edge");
    // Every corner needs its neighbours' original positions, so results are collected apart. A
    // throw therefore leaves the polygon unchanged. Distance i belongs to the edge from vertex i
    // to the next one.
    std::vector<Point> moved(n);
    for (size_t i = 0; i < n; ++i) {
        const size_t prev = (i + n - 1) % n;
        moved[i] =
            OffsetCornerPoint(polygon[i], polygon[prev], polygon[(i + 1) % n], distances[prev], distances[i]);
    }
    std::copy(moved.begin(), moved.end(), polygon.begin());
}

platform::PolygonRegion MakePolygonRegion(std::span<const Point> polygon, int16_t margin) {
    try {
        std::vector<Point> work(polygon.size() + 1);
        std::vector<Point> clean;
        int16_t n = 0;
        CleanPolygonCopy(polygon, clean, n);
        OffsetPolygon(std::span(clean.data(), size_t(n)), work, margin);
        auto points = ToRegionPoints(std::span(work.data(), size_t(n)));
        return platform::PolygonRegion::FromPolygon(points, platform::FillRule::Winding);
    } catch (const GeometryError&) {
        // An overflow in cleaning or offsetting yields a default region, so callers see no
        // exception from it.
        return {};
    }
}

bool PointInRegion(const platform::PolygonRegion& region, int32_t x, int32_t y) {
    return region.Contains(x, y);
}

bool PointInElementPolygon(std::span<const Point> polygon, int16_t margin, int32_t x, int32_t y) {
    // Without a margin the points are tested as given, with no cleaning and no 16-bit limit on
    // their number.
    if (margin != 0) return PointInRegion(MakePolygonRegion(polygon, margin), x, y);
    return platform::PolygonContains(polygon, platform::FillRule::Winding, x, y);
}

}  // namespace model
