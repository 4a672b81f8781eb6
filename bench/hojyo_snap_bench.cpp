// SnapToHojyo runs on every pointer move while auxiliary-line snapping is on: the table's snapping index
// gives the lines near the pointer and a crossing test over them picks the answer. Measured per query on
// grids of 100, 1,000 and 5,000 lines (half upright, half level, 910 apart, each spanning the whole grid)
// for random points over the grid. Beside it, a Boost.Geometry rtree over the lines' boxes gives the same
// candidates (every line spans the grid, so its box holds every query point's reach) and the same
// crossing step picks the answer; every answer of both is checked against a walk over the whole table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <cmath>
#include <iterator>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "model/geometry/geometry.h"
#include "model/records/hojyo_line_ops.h"
#include "platform/numbers.h"

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using model::Point;
using BPoint = bg::model::point<double, 2, bg::cs::cartesian>;
using BBox = bg::model::box<BPoint>;
using Entry = std::pair<BBox, model::HojyoLineIndex>;

constexpr double kHojyoBenchZoom = 27;
constexpr int16_t kHojyoBenchRadius = 100;
constexpr int32_t kHojyoBenchPitch = 910;
constexpr int kHojyoBenchQueries = 256;

struct Grid {
    model::HojyoTable table;
    int32_t extent = 0;
};

Grid MakeGrid(int lines) {
    Grid g;
    const int half = lines / 2;
    g.extent = half * kHojyoBenchPitch;
    for (int i = 0; i < half; ++i) {
        const int32_t at = i * kHojyoBenchPitch;
        (void)model::AddHojyoLine(g.table, {at, 0}, {at, g.extent}, model::kFloor1, model::LineTypeHojyo);
        (void)model::AddHojyoLine(g.table, {0, at}, {g.extent, at}, model::kFloor1, model::LineTypeHojyo);
    }
    return g;
}

std::vector<Point> RandomPoints(int32_t extent) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> d(0, extent);
    std::vector<Point> out(kHojyoBenchQueries);
    for (Point& p : out) p = {d(random), d(random)};
    return out;
}

bgi::rtree<Entry, bgi::rstar<16>> BuildTree(const model::HojyoTable& t) {
    std::vector<Entry> entries;
    for (model::HojyoLineIndex i{0}; i.value() < t.HojyoLineCount; ++i) {
        const model::HojyoLineRecord& r = model::HojyoLineAt(t, i);
        entries.push_back({BBox{{double(std::min(r.X1, r.X2)), double(std::min(r.Y1, r.Y2))},
                                {double(std::max(r.X1, r.X2)), double(std::max(r.Y1, r.Y2))}},
                           i});
    }
    return bgi::rtree<Entry, bgi::rstar<16>>(entries);
}

// The candidates the rtree finds, kept in table order, then the same rule as the walk: the nearest
// crossing of two candidates within the tolerance.
std::optional<Point> SnapThroughTree(const bgi::rtree<Entry, bgi::rstar<16>>& tree,
                                     const model::HojyoTable& t, Point p, std::vector<Entry>& found,
                                     std::vector<model::HojyoLineIndex>& near) {
    const double tol = platform::RoundHalfEven(kHojyoBenchZoom / 10 * kHojyoBenchRadius);
    found.clear();
    tree.query(bgi::intersects(BBox{{p.x - tol, p.y - tol}, {p.x + tol, p.y + tol}}),
               std::back_inserter(found));
    near.clear();
    for (const Entry& e : found) {
        const model::HojyoLineRecord& r = model::HojyoLineAt(t, e.second);
        const double d = r.X1 == r.X2 ? std::abs(double(p.x) - r.X1) : std::abs(double(p.y) - r.Y1);
        if (d < tol) near.push_back(e.second);
    }
    std::sort(near.begin(), near.end());
    double best = platform::RoundHalfEven(tol * tol);
    std::optional<Point> snapped;
    for (size_t j = 0; j < near.size(); ++j)
        for (size_t k = j + 1; k < near.size(); ++k) {
            const model::HojyoLineRecord& a = model::HojyoLineAt(t, near[j]);
            const model::HojyoLineRecord& b = model::HojyoLineAt(t, near[k]);
            Point x;
            if (!model::IntersectLines({a.X1, a.Y1}, {a.X2, a.Y2}, {b.X1, b.Y1}, {b.X2, b.Y2}, x)) continue;
            const double ex = double(x.x) - p.x, ey = double(x.y) - p.y;
            if (ex * ex + ey * ey < best) {
                best = platform::RoundHalfEven(ex * ex + ey * ey);
                snapped = x;
            }
        }
    return snapped;
}

void BM_SnapToHojyo(benchmark::State& state) {
    const Grid g = MakeGrid(static_cast<int>(state.range(0)));
    const std::vector<Point> points = RandomPoints(g.extent);
    for (const Point& p : points)
        if (model::SnapToHojyo(g.table, p, model::kFloor1, kHojyoBenchRadius, kHojyoBenchZoom) !=
            model::SnapToHojyoByWalk(g.table, p, model::kFloor1, kHojyoBenchRadius, kHojyoBenchZoom)) {
            state.SkipWithError("the index's answer differs from the walk's");
            return;
        }
    size_t q = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(model::SnapToHojyo(g.table, points[q++ % points.size()], model::kFloor1,
                                                    kHojyoBenchRadius, kHojyoBenchZoom));
    }
}

void BM_SnapToHojyoRtree(benchmark::State& state) {
    const Grid g = MakeGrid(static_cast<int>(state.range(0)));
    const std::vector<Point> points = RandomPoints(g.extent);
    const auto tree = BuildTree(g.table);
    std::vector<Entry> found;
    std::vector<model::HojyoLineIndex> near;
    for (const Point& p : points)
        if (SnapThroughTree(tree, g.table, p, found, near) !=
            model::SnapToHojyoByWalk(g.table, p, model::kFloor1, kHojyoBenchRadius, kHojyoBenchZoom)) {
            state.SkipWithError("the rtree's answer differs from the walk's");
            return;
        }
    size_t q = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SnapThroughTree(tree, g.table, points[q++ % points.size()], found, near));
    }
}

BENCHMARK(BM_SnapToHojyo)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SnapToHojyoRtree)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
