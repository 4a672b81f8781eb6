#pragma once
// Synthetic floors for the outline benchmarks: rows of rooms of about 3.6 m by 2.7 m sharing walls, odd
// rows cut one room finer so inner walls end in T-junctions; and Boost.Geometry's union of the same
// rooms as the reference to run beside them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// Boost.Geometry trips GCC's optimised-build uninitialised-use warning in its own headers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/geometry/multi/geometries/multi_polygon.hpp>
#pragma GCC diagnostic pop

#include "model/point.h"

namespace room_floors {

using model::Point;
using Polygon = std::vector<Point>;

// Flush: every row has the same width. Stepped: each row ends 0, 0.9 or 1.8 m further, so the outline
// has corners of its own.
enum class RowEnds { Flush, Stepped };

inline std::vector<Polygon> Floor(int rooms, RowEnds ends) {
    const int perRow = std::max(2, int(std::lround(std::sqrt(double(rooms)))));
    const int32_t depth = 2730;
    std::vector<Polygon> out;
    for (int row = 0; int(out.size()) < rooms; ++row) {
        const int k = row % 2 == 0 ? perRow : perRow + 1;
        const int32_t width = 3640 * perRow + (ends == RowEnds::Stepped ? (row % 3) * 910 : 0);
        const int32_t y0 = row * depth, y1 = y0 + depth;
        for (int i = 0; i < k && int(out.size()) < rooms; ++i) {
            const int32_t x0 = i * width / k, x1 = (i + 1) * width / k;
            out.push_back({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
        }
    }
    return out;
}

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;
using BMulti = bg::model::multi_polygon<BPolygon>;

inline std::vector<BMulti> BoostParts(const std::vector<Polygon>& rooms) {
    std::vector<BMulti> parts;
    for (const auto& r : rooms) {
        BPolygon p;
        for (const Point& v : r) bg::append(p.outer(), BPoint(v.x, v.y));
        bg::correct(p);
        parts.push_back(BMulti{p});
    }
    return parts;
}

// Pairwise merging, the fair way to union many polygons.
inline BMulti UnionOf(const std::vector<BMulti>& parts, size_t from, size_t to) {
    if (to - from == 1) return parts[from];
    const size_t mid = (from + to) / 2;
    BMulti out;
    bg::union_(UnionOf(parts, from, mid), UnionOf(parts, mid, to), out);
    return out;
}

}  // namespace room_floors
