#include "elements/rooms/room_name_point.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/geometry/geometry.h"
#include "model/geometry/polygon_offset.h"

namespace rooms {
namespace {

using model::Point;

// Halves truncate toward zero, so a label point stays where it always was for stored plans.
int32_t Half(int64_t sum) {
    return static_cast<int32_t>(sum / 2);
}

Point Middle(Point a, Point b) {
    return {Half(int64_t{a.x} + b.x), Half(int64_t{a.y} + b.y)};
}

Point BoxCentre(std::span<const Point> points) {
    model::BoundingBox box;
    model::PointsBoundingBox(points, box, model::BoxStart::FromFirstVertex);
    return Middle(box.min, box.max);
}

bool IsConvexCorner(const std::vector<Point>& polygon, size_t j) {
    const size_t n = polygon.size();
    model::Vector toNext, toPrev;
    model::UnitDirection(polygon[j], polygon[(j + 1) % n], toNext);
    model::UnitDirection(polygon[j], polygon[(j + n - 1) % n], toPrev);
    return model::CrossProduct(toNext, toPrev) > 0.000001;
}

bool OnOutline(std::span<const Point> polygon, Point p) {
    for (size_t i = 0; i < polygon.size(); ++i)
        if (model::PointOnSegment(p, polygon[i], polygon[(i + 1) % polygon.size()], 0)) return true;
    return false;
}

// The exact test of the point itself (not of the pixel it names); a point on the outline is not
// outside it.
bool Inside(std::span<const Point> polygon, Point p) {
    if (OnOutline(polygon, p)) return true;
    int winding = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const __int128 side = __int128{int64_t{b.x} - a.x} * (int64_t{p.y} - a.y) -
                              __int128{int64_t{p.x} - a.x} * (int64_t{b.y} - a.y);
        if (a.y <= p.y && b.y > p.y && side > 0) ++winding;
        if (a.y > p.y && b.y <= p.y && side < 0) --winding;
    }
    return winding != 0;
}

Point MedialTriangleCentre(std::vector<Point> work) {
    if (work.size() == 3) {
        const Point first = work[0];
        work[0] = Middle(work[0], work[1]);
        work[1] = Middle(work[1], work[2]);
        work[2] = Middle(work[2], first);
    }
    return BoxCentre(work);
}

Point ShrunkConvexCentre(std::vector<Point> work) {
    for (int pass = 0; pass < 5; ++pass) {
        const Point first = work[0];
        for (size_t j = 0; j + 1 < work.size(); ++j) work[j] = Middle(work[j], work[j + 1]);
        work.back() = Middle(work.back(), first);
    }
    return BoxCentre(work);
}

struct Cut {
    Point a;
    Point b;
};

// Each pass clips the convex corner whose neighbours lie nearest each other. A pass that finds no
// convex corner ends the clipping: nothing would change on the next pass either.
std::vector<Cut> ClipEars(std::vector<Point> work) {
    std::vector<Cut> cuts;
    while (work.size() > 3) {
        const size_t n = work.size();
        size_t best = n;
        double bestDistance = 1e30;
        for (size_t j = 0; j < n; ++j) {
            if (!IsConvexCorner(work, j)) continue;
            const Point p = work[(j + n - 1) % n], q = work[(j + 1) % n];
            const double dx = double(q.x) - p.x, dy = double(q.y) - p.y;
            const double d = dx * dx + dy * dy;
            if (d < bestDistance) {
                bestDistance = d;
                best = j;
            }
        }
        if (best == n) break;
        cuts.push_back({work[(best + n - 1) % n], work[(best + 1) % n]});
        work.erase(work.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return cuts;
}

// The widest cut, horizontal runs counting double; a cut whose middle falls outside the room (the
// clipping makes no test that an ear is empty) is passed over.
bool WidestCutMiddle(std::span<const Point> room, const std::vector<Cut>& cuts, Point& point) {
    double bestScore = 0;
    bool found = false;
    for (const Cut& c : cuts) {
        const double score = std::abs(double(c.b.x) - c.a.x) + 0.5 * std::abs(double(c.b.y) - c.a.y);
        if (score <= bestScore) continue;
        const Point m = Middle(c.a, c.b);
        if (!Inside(room, m)) continue;
        bestScore = score;
        point = m;
        found = true;
    }
    return found;
}

// The middle of the widest run of a horizontal line across the outline, trying lines from the middle
// of the box outward; the box centre when no line finds the inside (an outline without area).
Point InteriorPoint(std::span<const Point> polygon) {
    model::BoundingBox box;
    model::PointsBoundingBox(polygon, box, model::BoxStart::FromFirstVertex);
    const double height = double(box.max.y) - box.min.y;
    constexpr int kLines = 16;
    std::vector<double> xs;
    for (int k = 0; k < kLines; ++k) {
        // 0.5, then 0.5 ± 1/32, ± 2/32 ...: outward from the middle.
        const int step = (k + 1) / 2;
        const double at = 0.5 + (k % 2 == 1 ? 1 : -1) * step / (2.0 * kLines);
        const int32_t y = static_cast<int32_t>(std::floor(box.min.y + height * at));
        const double scan = y + 0.5;
        xs.clear();
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            if ((a.y < scan) == (b.y < scan)) continue;
            xs.push_back(a.x + (scan - a.y) * (double(b.x) - a.x) / (double(b.y) - a.y));
        }
        std::sort(xs.begin(), xs.end());
        double bestWidth = -1;
        Point candidate{};
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            if (xs[i + 1] - xs[i] <= bestWidth) continue;
            bestWidth = xs[i + 1] - xs[i];
            candidate = {static_cast<int32_t>(std::trunc((xs[i] + xs[i + 1]) / 2)), y};
        }
        if (bestWidth > 0 && Inside(polygon, candidate)) return candidate;
    }
    return BoxCentre(polygon);
}

Point KeptInside(std::span<const Point> room, Point p) {
    return Inside(room, p) ? p : InteriorPoint(room);
}

}  // namespace

bool FindRoomNamePoint(std::span<const Point> points, Point& point) {
    if (points.size() <= 2) return false;
    std::vector<Point> work;
    int16_t n = 0;
    model::CleanPolygonCopy(points, work, n);
    work.resize(size_t(n));
    if (work.empty()) {
        point = points[0];
        return true;
    }
    if (work.size() <= 3) {
        point = KeptInside(work, MedialTriangleCentre(work));
        return true;
    }
    bool allConvex = true;
    for (size_t j = 0; j < work.size() && allConvex; ++j) allConvex = IsConvexCorner(work, j);
    if (allConvex) {
        point = KeptInside(work, ShrunkConvexCentre(work));
        return true;
    }
    if (!WidestCutMiddle(work, ClipEars(work), point)) point = InteriorPoint(work);
    return true;
}

}  // namespace rooms
