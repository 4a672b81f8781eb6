#include "elements/roofs/roof_face_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "model/geometry/geometry.h"
#include "platform/polygon_region.h"

namespace roofs {

using model::Point;

namespace {

// Faces are made of whole millimetres: their corners may stand this far off the outline's edges.
constexpr double kYaneCornerReach = 3.0;
// The share of the outline's area by which the faces' areas may miss it.
constexpr double kYaneAreaShare = 0.005;

int Orientation(Point a, Point b, Point c) {
    const int64_t v =
        (int64_t{b.x} - a.x) * (int64_t{c.y} - a.y) - (int64_t{b.y} - a.y) * (int64_t{c.x} - a.x);
    return (v > 0) - (v < 0);
}

// Two edges cross at a point inside both (touching and running along each other are no crossing).
bool EdgesCross(Point a, Point b, Point c, Point d) {
    const int o1 = Orientation(a, b, c), o2 = Orientation(a, b, d);
    const int o3 = Orientation(c, d, a), o4 = Orientation(c, d, b);
    return o1 * o2 < 0 && o3 * o4 < 0;
}

// The point lies on the edge, its ends included.
bool OnEdge(Point p, Point a, Point b) {
    return Orientation(a, b, p) == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
           std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

// Two edges that are not neighbours cross, or a corner touches an edge it does not end: the outline
// pinches there.
bool CrossesItself(std::span<const Point> face) {
    const size_t n = face.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;
            const Point a = face[i], b = face[(i + 1) % n], c = face[j], d = face[(j + 1) % n];
            if (EdgesCross(a, b, c, d)) return true;
            if (OnEdge(c, a, b) || OnEdge(d, a, b) || OnEdge(a, c, d) || OnEdge(b, c, d)) return true;
        }
    return false;
}

double DistanceToSegment(Point p, Point a, Point b) {
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y, l2 = dx * dx + dy * dy;
    double t = l2 == 0 ? 0 : ((double(p.x) - a.x) * dx + (double(p.y) - a.y) * dy) / l2;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(double(p.x) - (a.x + t * dx), double(p.y) - (a.y + t * dy));
}

// A face edge that runs across an edge of the outline, more than the corner reach from the ends of both.
bool RunsAcross(Point a, Point b, Point c, Point d) {
    if (!EdgesCross(a, b, c, d)) return false;
    const double rx = double(b.x) - a.x, ry = double(b.y) - a.y, sx = double(d.x) - c.x,
                 sy = double(d.y) - c.y;
    const double denominator = rx * sy - ry * sx;
    const double qx = double(c.x) - a.x, qy = double(c.y) - a.y;
    const double t = (qx * sy - qy * sx) / denominator, u = (qx * ry - qy * rx) / denominator;
    const double lr = std::hypot(rx, ry), ls = std::hypot(sx, sy);
    return t * lr > kYaneCornerReach && (1 - t) * lr > kYaneCornerReach && u * ls > kYaneCornerReach &&
           (1 - u) * ls > kYaneCornerReach;
}

bool LeavesOutline(std::span<const Point> outline, std::span<const Point> face) {
    // Only the outline's edges near the face can be crossed by it.
    int32_t x0 = face[0].x, y0 = face[0].y, x1 = x0, y1 = y0;
    for (const Point p : face) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    for (size_t j = 0; j < outline.size(); ++j) {
        const Point c = outline[j], d = outline[(j + 1) % outline.size()];
        if (std::max(c.x, d.x) < x0 || std::min(c.x, d.x) > x1 || std::max(c.y, d.y) < y0 ||
            std::min(c.y, d.y) > y1)
            continue;
        for (size_t i = 0; i < face.size(); ++i)
            if (RunsAcross(face[i], face[(i + 1) % face.size()], c, d)) return true;
    }
    return false;
}

bool Over(std::span<const Point> outline, Point p) {
    if (platform::PolygonContains(outline, platform::FillRule::Winding, p.x, p.y)) return true;
    for (size_t i = 0; i < outline.size(); ++i)
        if (DistanceToSegment(p, outline[i], outline[(i + 1) % outline.size()]) <= kYaneCornerReach)
            return true;
    return false;
}

std::string SquareMetres(double mm2) {
    const long hundredths = std::lround(mm2 / 1e4);
    const long cents = std::labs(hundredths % 100);
    return std::to_string(hundredths / 100) + (cents < 10 ? ".0" : ".") + std::to_string(cents) + " m2";
}

std::string Corner(Point p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

}  // namespace

platform::Status CheckYaneFaces(std::span<const Point> pushedOut,
                                const std::vector<std::vector<Point>>& faces, YaneCover cover) {
    if (CrossesItself(pushedOut))
        return platform::Error("the eaves outline pushed out by its overhangs crosses itself");
    if (faces.empty()) return platform::Error("the shrinking outline left no roof face");
    double sum = 0;
    for (const std::vector<Point>& face : faces) {
        const double twice = model::TwicePolygonArea(face);
        if (!(twice > 0)) return platform::Error("a roof face at " + Corner(face.front()) + " has no area");
        if (CrossesItself(face))
            return platform::Error("a roof face at " + Corner(face.front()) + " crosses itself");
        for (const Point p : face)
            if (!Over(pushedOut, p))
                return platform::Error("a roof face reaches " + Corner(p) + ", beyond the eaves outline");
        if (LeavesOutline(pushedOut, face))
            return platform::Error("a roof face at " + Corner(face.front()) +
                                   " runs out over the eaves outline");
        sum += twice / 2;
    }
    const double want = model::TwicePolygonArea(pushedOut) / 2;
    if (cover == YaneCover::Whole && std::abs(sum - want) > kYaneAreaShare * want)
        return platform::Error("the roof faces cover " + SquareMetres(sum) + " of an eaves outline of " +
                               SquareMetres(want));
    return {};
}

}  // namespace roofs
