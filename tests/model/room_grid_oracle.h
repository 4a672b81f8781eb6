#pragma once
// Random floors of rectangular rooms sharing walls, and what Boost.Geometry says of their union: the
// outside oracle of the outline tests.
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "model/point.h"
#include "support/boost_geometry.h"

namespace room_grid_oracle {

namespace bg = boost::geometry;
using model::Point;
using Polygon = std::vector<Point>;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;
using BMulti = bg::model::multi_polygon<BPolygon>;

// Each grid row holds one run of cells, overlapping the run of the row above, so the floor is connected,
// has no holes and no cells meeting only at a corner. The cells are cut greedily into rectangular rooms of
// one to three cells a side: rooms share walls and meet in T-junctions.
inline std::vector<Polygon> RandomFloor(unsigned seed, Point origin) {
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

inline double UnionArea(const std::vector<Polygon>& rooms) {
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
inline double Area(const Polygon& p) {
    int64_t twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Point& a = p[i];
        const Point& b = p[(i + 1) % p.size()];
        twice += int64_t{a.x} * b.y - int64_t{b.x} * a.y;
    }
    return double(twice) / 2;
}

inline bool OnSegment(Point v, Point a, Point b) {
    const int64_t cross =
        (int64_t{b.x} - a.x) * (int64_t{v.y} - a.y) - (int64_t{b.y} - a.y) * (int64_t{v.x} - a.x);
    return cross == 0 && std::min(a.x, b.x) <= v.x && v.x <= std::max(a.x, b.x) &&
           std::min(a.y, b.y) <= v.y && v.y <= std::max(a.y, b.y);
}

inline bool OnSomeRoomEdge(Point v, const std::vector<Polygon>& rooms) {
    for (const auto& r : rooms)
        for (size_t i = 0; i < r.size(); ++i)
            if (OnSegment(v, r[i], r[(i + 1) % r.size()])) return true;
    return false;
}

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

}  // namespace room_grid_oracle
