#pragma once
// What every automatic roof must be, checked with Boost.Geometry apart from the roof code: its faces lie
// over the outline pushed out by the overhangs, cover it once, and none crosses itself or stands
// vertical. Shared by the roof tests and the roof fuzz target, so it reports rather than asserts.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/point.h"
#include "support/boost_geometry.h"

namespace roofs_cover {

using CoverPoint = boost::geometry::model::d2::point_xy<double>;
using CoverPolygon = boost::geometry::model::polygon<CoverPoint, false>;
using CoverMulti = boost::geometry::model::multi_polygon<CoverPolygon>;

struct FaceShape {
    std::vector<model::Point> points;
    double planeB = 0;  // the height component of the face plane's unit normal
};

// The outline (positive shoelace sum, inside on the left of each edge in x/y axes) with every edge moved
// outward by its own overhang, corners where the moved edges meet.
inline CoverPolygon PushedOut(const std::vector<model::Point>& outline,
                              const std::vector<int32_t>& overhangs) {
    const size_t n = outline.size();
    struct Line {
        double px, py, dx, dy;
    };
    std::vector<Line> lines;
    for (size_t i = 0; i < n; ++i) {
        const model::Point a = outline[i], b = outline[(i + 1) % n];
        const double dx = double(b.x) - a.x, dy = double(b.y) - a.y, l = std::hypot(dx, dy);
        const double o = overhangs[i];
        lines.push_back({a.x + o * dy / l, a.y - o * dx / l, dx / l, dy / l});
    }
    CoverPolygon p;
    for (size_t i = 0; i < n; ++i) {
        const Line& e = lines[(i + n - 1) % n];
        const Line& f = lines[i];
        const double cross = e.dx * f.dy - e.dy * f.dx;
        if (std::abs(cross) < 1e-9) {
            p.outer().push_back({f.px, f.py});
            continue;
        }
        const double t = ((f.px - e.px) * f.dy - (f.py - e.py) * f.dx) / cross;
        p.outer().push_back({e.px + t * e.dx, e.py + t * e.dy});
    }
    p.outer().push_back(p.outer().front());
    boost::geometry::correct(p);
    return p;
}

inline CoverPolygon FacePolygon(const std::vector<model::Point>& points) {
    CoverPolygon p;
    for (const model::Point q : points) p.outer().push_back({double(q.x), double(q.y)});
    if (!points.empty()) p.outer().push_back({double(points.front().x), double(points.front().y)});
    boost::geometry::correct(p);
    return p;
}

// Whether faces may overlap: an edge pulled out under a higher face of the same eaves base overlaps it.
enum class Overlap { None, Pulled };

// The first fault of the roof, empty when it is sound. Areas are held to `share` of the covered area; a
// face may stand out of it by rounding only (a strip of 2 mm along its edges).
inline std::string RoofCoverFault(const std::vector<FaceShape>& faces, const CoverPolygon& covered,
                                  Overlap overlap = Overlap::None, double share = 0.005) {
    namespace bg = boost::geometry;
    const double want = bg::area(covered);
    if (faces.empty()) return "no face";
    double sum = 0;
    CoverMulti all;
    for (size_t i = 0; i < faces.size(); ++i) {
        const std::string which = "face " + std::to_string(i);
        if (faces[i].points.size() < 3) return which + " has fewer than three corners";
        if (!(faces[i].planeB > 1e-3)) return which + " stands vertical";
        const CoverPolygon face = FacePolygon(faces[i].points);
        std::string why;
        if (!bg::is_valid(face, why) && why.find("spike") == std::string::npos &&
            why.find("duplicate") == std::string::npos)
            return which + " is no simple polygon: " + why;
        const double area = bg::area(face);
        sum += area;
        CoverMulti outside;
        bg::difference(face, covered, outside);
        double perimeter = bg::perimeter(face);
        if (bg::area(outside) > 2.0 * perimeter + 1e-4 * area)
            return which + " lies " + std::to_string(bg::area(outside)) + " mm2 outside the outline";
        CoverMulti joined;
        bg::union_(all, face, joined);
        all = std::move(joined);
    }
    if (overlap == Overlap::None && std::abs(sum - want) > share * want)
        return "the faces' areas sum to " + std::to_string(sum) + " over " + std::to_string(want);
    const double union_area = bg::area(all);
    if (std::abs(union_area - want) > share * want)
        return "the faces cover " + std::to_string(union_area) + " of " + std::to_string(want);
    return {};
}

}  // namespace roofs_cover
