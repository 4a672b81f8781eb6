// Floor outlines of random room grids checked against Boost.Geometry's union of the same rooms.
#include <gtest/gtest.h>

// Boost.Geometry trips GCC's optimised-build uninitialised-use warning in its own headers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/geometry/multi/geometries/multi_polygon.hpp>
#pragma GCC diagnostic pop
#include <random>
#include <vector>

#include "model/floor_outline.h"
#include "model/plan.h"
#include "model/sheet_row_store.h"

namespace {

namespace bg = boost::geometry;
using model::Point;
using Polygon = std::vector<Point>;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;
using BMulti = bg::model::multi_polygon<BPolygon>;

// Each grid row holds one run of cells, overlapping the run of the row above, so the floor is connected,
// has no holes and no cells meeting only at a corner. The cells are cut greedily into rectangular rooms of
// one to three cells a side: rooms share walls and meet in T-junctions.
std::vector<Polygon> RandomFloor(unsigned seed, Point origin) {
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return lo + int(rng() % unsigned(hi - lo + 1)); };
    const int cols = pick(3, 9), rows = pick(2, 8);
    const int32_t modules[] = {455, 910, 1365, 1820};
    std::vector<int32_t> xs{origin.x}, ys{origin.y};
    for (int i = 0; i < cols; ++i) xs.push_back(xs.back() + modules[rng() % 4]);
    for (int j = 0; j < rows; ++j) ys.push_back(ys.back() + modules[rng() % 4]);

    std::vector<int> from(static_cast<size_t>(rows)),
        to(static_cast<size_t>(rows));  // the run of row j: [from, to)
    for (int j = 0; j < rows; ++j) {
        from[j] = j == 0 ? pick(0, cols - 1) : pick(0, to[j - 1] - 1);
        to[j] = j == 0 ? pick(from[j] + 1, cols) : pick(std::max(from[j], from[j - 1]) + 1, cols);
    }
    auto in = [&](int i, int j) { return j >= 0 && j < rows && i >= from[j] && i < to[j]; };

    std::vector<bool> used(size_t(cols * rows), false);
    auto free = [&](int i, int j) { return in(i, j) && !used[size_t(j * cols + i)]; };
    std::vector<Polygon> rooms;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            if (!free(i, j)) continue;
            const int wantW = pick(1, 3), wantH = pick(1, 3);
            int w = 1, h = 1;
            while (w < wantW && free(i + w, j)) ++w;
            auto rowFree = [&](int b) {
                for (int a = i; a < i + w; ++a)
                    if (!free(a, b)) return false;
                return true;
            };
            while (h < wantH && rowFree(j + h)) ++h;
            for (int b = j; b < j + h; ++b)
                for (int a = i; a < i + w; ++a) used[size_t(b * cols + a)] = true;
            rooms.push_back({{xs[i], ys[j]}, {xs[i + w], ys[j]}, {xs[i + w], ys[j + h]}, {xs[i], ys[j + h]}});
        }
    return rooms;
}

double UnionArea(const std::vector<Polygon>& rooms) {
    BMulti all;
    for (const auto& r : rooms) {
        BPolygon p;
        for (const Point& v : r) bg::append(p.outer(), BPoint(v.x, v.y));
        bg::correct(p);
        BMulti merged;
        bg::union_(all, p, merged);
        all = merged;
    }
    return bg::area(all);
}

// Exact in 64 bits, whatever the distance from the origin.
double Area(const Polygon& p) {
    int64_t twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Point& a = p[i];
        const Point& b = p[(i + 1) % p.size()];
        twice += int64_t{a.x} * b.y - int64_t{b.x} * a.y;
    }
    return double(twice) / 2;
}

bool OnSegment(Point v, Point a, Point b) {
    const int64_t cross =
        (int64_t{b.x} - a.x) * (int64_t{v.y} - a.y) - (int64_t{b.y} - a.y) * (int64_t{v.x} - a.x);
    return cross == 0 && std::min(a.x, b.x) <= v.x && v.x <= std::max(a.x, b.x) &&
           std::min(a.y, b.y) <= v.y && v.y <= std::max(a.y, b.y);
}

bool OnSomeRoomEdge(Point v, const std::vector<Polygon>& rooms) {
    for (const auto& r : rooms)
        for (size_t i = 0; i < r.size(); ++i)
            if (OnSegment(v, r[i], r[(i + 1) % r.size()])) return true;
    return false;
}

TEST(FloorOutlineOracle, OutlineOfRandomRoomGridsIsTheUnionOfTheRooms) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        // Every third floor lies far from the origin, as on a site plan.
        const Point origin = seed % 3 == 0 ? Point{-2'000'000, 3'000'000} : Point{0, 0};
        const auto rooms = RandomFloor(seed, origin);
        model::Plan plan;
        for (const auto& r : rooms) {
            const int16_t i = model::NewElement(plan, model::LayerRoom1);
            model::PlanElement& e = plan.elements.ElementPool[size_t(i)];
            e.Flags = model::KindRoom;
            e.Points = r;
            e.Count = 4;
        }
        Polygon polygon;
        int16_t n = 0;
        ASSERT_TRUE(model::RoomsOutlinePoints(plan, model::LayerRoom1, polygon, n).ok());
        ASSERT_GE(n, 4) << "seed " << seed;
        const Polygon outline(polygon.begin(), polygon.begin() + n);
        EXPECT_NEAR(Area(outline), UnionArea(rooms), 0.5)
            << "seed " << seed << ", " << rooms.size() << " rooms";
        for (const Point& v : outline)
            EXPECT_TRUE(OnSomeRoomEdge(v, rooms)) << "seed " << seed << " vertex " << v.x << "," << v.y;

        model::NoSheetRows rows;
        ASSERT_TRUE(model::UpdateGaisyuElement(plan, rows, model::LayerRoom1, model::LayerGaisyu1).ok());
        const model::PlanElement& e = plan.elements.ElementPool[size_t(model::FindGaisyuElement(plan, 1))];
        EXPECT_EQ(Polygon(e.Points.begin(), e.Points.begin() + e.Count), outline) << "seed " << seed;
    }
}

}  // namespace
