// The segment-set steps composed into a floor outline, checked against Boost.Geometry's union.
#include <gtest/gtest.h>

// Boost.Geometry trips GCC's optimised-build uninitialised-use warning in its own headers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/geometry/multi/geometries/multi_polygon.hpp>
#pragma GCC diagnostic pop
#include <cmath>
#include <random>
#include <vector>

#include "model/gaisyu_set.h"
#include "model/gaisyu_set_chain.h"
#include "model/gaisyu_set_steps.h"
#include "model/geometry.h"

namespace {

namespace bg = boost::geometry;
using model::Point;
using Polygon = std::vector<Point>;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;
using BMulti = bg::model::multi_polygon<BPolygon>;

// A connected set of grid cells without holes and without cells that touch only at a corner, cut into
// rectangular rooms of one to three cells a side, so rooms share walls and meet in T-junctions.
class RoomGrid {
  public:
    RoomGrid(unsigned seed, int cols, int rows)
        : rng_(seed), cols_(cols), rows_(rows), cell_(cols * rows, false) {
        const int32_t modules[] = {455, 910, 1365, 1820};
        int32_t x = 0, y = 0;
        for (int i = 0; i <= cols; ++i, x += modules[rng_() % 4]) xs_.push_back(x);
        for (int j = 0; j <= rows; ++j, y += modules[rng_() % 4]) ys_.push_back(y);
        Grow(cols * rows * 3 / 5);
    }

    std::vector<Polygon> Rooms() {
        std::vector<bool> used(cell_.size(), false);
        std::vector<Polygon> rooms;
        for (int j = 0; j < rows_; ++j)
            for (int i = 0; i < cols_; ++i) {
                if (!In(i, j) || used[j * cols_ + i]) continue;
                int w = 1, h = 1;
                const int wantW = 1 + int(rng_() % 3), wantH = 1 + int(rng_() % 3);
                while (w < wantW && In(i + w, j) && !used[j * cols_ + i + w]) ++w;
                while (h < wantH && RowFree(i, w, j + h, used)) ++h;
                for (int b = j; b < j + h; ++b)
                    for (int a = i; a < i + w; ++a) used[b * cols_ + a] = true;
                rooms.push_back(
                    {{xs_[i], ys_[j]}, {xs_[i + w], ys_[j]}, {xs_[i + w], ys_[j + h]}, {xs_[i], ys_[j + h]}});
            }
        return rooms;
    }

  private:
    bool In(int i, int j) const { return i >= 0 && j >= 0 && i < cols_ && j < rows_ && cell_[j * cols_ + i]; }

    bool RowFree(int i, int w, int j, const std::vector<bool>& used) const {
        for (int a = i; a < i + w; ++a)
            if (!In(a, j) || used[j * cols_ + a]) return false;
        return true;
    }

    void Grow(int target) {
        cell_[(rows_ / 2) * cols_ + cols_ / 2] = true;
        for (int n = 1, tries = 0; n < target && tries < 10000; ++tries) {
            const int i = int(rng_() % cols_), j = int(rng_() % rows_);
            if (In(i, j) || !(In(i - 1, j) || In(i + 1, j) || In(i, j - 1) || In(i, j + 1))) continue;
            cell_[j * cols_ + i] = true;
            if (Valid())
                ++n;
            else
                cell_[j * cols_ + i] = false;
        }
    }

    bool Valid() const {
        for (int j = -1; j < rows_; ++j)
            for (int i = -1; i < cols_; ++i) {
                const bool a = In(i, j), b = In(i + 1, j), c = In(i, j + 1), d = In(i + 1, j + 1);
                if ((a && d && !b && !c) || (b && c && !a && !d)) return false;
            }
        // Every empty cell must reach the border: no holes.
        const int w = cols_ + 2, h = rows_ + 2;
        std::vector<bool> seen(w * h, false);
        std::vector<int> stack = {0};
        seen[0] = true;
        while (!stack.empty()) {
            const int k = stack.back();
            stack.pop_back();
            const int i = k % w, j = k / w;
            const int next[4][2] = {{i - 1, j}, {i + 1, j}, {i, j - 1}, {i, j + 1}};
            for (auto [a, b] : next)
                if (a >= 0 && b >= 0 && a < w && b < h && !seen[b * w + a] && !In(a - 1, b - 1)) {
                    seen[b * w + a] = true;
                    stack.push_back(b * w + a);
                }
        }
        for (int j = 0; j < rows_; ++j)
            for (int i = 0; i < cols_; ++i)
                if (!In(i, j) && !seen[(j + 1) * w + i + 1]) return false;
        return true;
    }

    std::mt19937 rng_;
    int cols_, rows_;
    std::vector<bool> cell_;
    std::vector<int32_t> xs_, ys_;
};

Polygon FloorOutline(const std::vector<Polygon>& rooms, int16_t& left) {
    model::GaisyuSet set;
    model::InitGaisyu(set);
    for (const auto& r : rooms) model::AddGaisyuPolygon(set, r, 1);
    model::SplitGaisyuSegments(set);
    model::RemoveDuplicateGaisyuSegments(set);
    model::CancelOpposedGaisyuSegments(set);
    for (const auto& r : rooms) model::RemoveGaisyuInside(set, r, 0);
    Polygon outline;
    int16_t n = 0;
    while (set.count > 0) {
        model::ChainGaisyuPolygon(set, outline, n);
        if (n >= 4) break;
    }
    left = set.count;
    outline.resize(size_t(n));
    return outline;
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

bool OnSomeRoomEdge(Point v, const std::vector<Polygon>& rooms) {
    for (const auto& r : rooms)
        for (size_t i = 0; i < r.size(); ++i)
            if (model::PointOnSegment(v, r[i], r[(i + 1) % r.size()], 0)) return true;
    return false;
}

TEST(GaisyuOracle, OutlineOfRandomRoomGridsMatchesTheUnion) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        RoomGrid grid(seed, 3 + seed % 5, 3 + seed % 4);
        const auto rooms = grid.Rooms();
        int16_t left = -1;
        const Polygon outline = FloorOutline(rooms, left);
        ASSERT_GE(outline.size(), 4u) << "seed " << seed;
        EXPECT_EQ(left, 0) << "seed " << seed;
        const double area = model::TwicePolygonArea(outline) / 2;
        EXPECT_GT(area, 0) << "seed " << seed;
        EXPECT_NEAR(area, UnionArea(rooms), 0.5) << "seed " << seed << ", " << rooms.size() << " rooms";
        for (const Point& v : outline)
            EXPECT_TRUE(OnSomeRoomEdge(v, rooms)) << "seed " << seed << " vertex " << v.x << "," << v.y;
    }
}

}  // namespace
