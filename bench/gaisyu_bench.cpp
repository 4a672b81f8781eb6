// The outline segment set on synthetic floors: rows of rooms with shared walls, alternate rows cut one
// room finer so every inner wall ends in a T-junction. Boost.Geometry's union of the same rooms runs
// beside it as the reference.
#include <benchmark/benchmark.h>

// Boost.Geometry trips GCC's optimised-build uninitialised-use warning in its own headers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/geometry/multi/geometries/multi_polygon.hpp>
#pragma GCC diagnostic pop
#include <cmath>
#include <vector>

#include "model/gaisyu_set.h"
#include "model/gaisyu_set_chain.h"
#include "model/gaisyu_set_steps.h"

namespace {

using model::GaisyuSet;
using model::Point;
using Polygon = std::vector<Point>;

// Rooms of about 3.6 m by 2.7 m; an odd row holds one room more over the same width.
std::vector<Polygon> Floor(int rooms) {
    const int perRow = std::max(2, int(std::lround(std::sqrt(double(rooms)))));
    const int32_t width = 3640 * perRow;
    const int32_t depth = 2730;
    std::vector<Polygon> out;
    for (int row = 0; int(out.size()) < rooms; ++row) {
        const int k = row % 2 == 0 ? perRow : perRow + 1;
        const int32_t y0 = row * depth, y1 = y0 + depth;
        for (int i = 0; i < k && int(out.size()) < rooms; ++i) {
            const int32_t x0 = i * width / k, x1 = (i + 1) * width / k;
            out.push_back({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
        }
    }
    return out;
}

GaisyuSet Added(const std::vector<Polygon>& rooms) {
    GaisyuSet set;
    model::InitGaisyu(set);
    for (const auto& r : rooms) model::AddGaisyuPolygon(set, r, 1);
    return set;
}

GaisyuSet Cancelled(const std::vector<Polygon>& rooms) {
    GaisyuSet set = Added(rooms);
    model::SplitGaisyuSegments(set);
    model::RemoveDuplicateGaisyuSegments(set);
    model::CancelOpposedGaisyuSegments(set);
    return set;
}

GaisyuSet Trimmed(const std::vector<Polygon>& rooms) {
    GaisyuSet set = Cancelled(rooms);
    for (const auto& r : rooms) model::RemoveGaisyuInside(set, r, 0);
    return set;
}

void BM_FloorOutline(benchmark::State& state) {
    const auto rooms = Floor(int(state.range(0)));
    Polygon outline;
    for (auto _ : state) {
        GaisyuSet set = Trimmed(rooms);
        int16_t n = 0;
        while (set.count > 0) {
            model::ChainGaisyuPolygon(set, outline, n);
            if (n >= 4) break;
        }
        model::EraseGaisyu(set);
        benchmark::DoNotOptimize(n);
    }
}

void BM_Split(benchmark::State& state) {
    const GaisyuSet added = Added(Floor(int(state.range(0))));
    for (auto _ : state) {
        GaisyuSet set = added;
        benchmark::DoNotOptimize(model::SplitGaisyuSegments(set));
    }
    state.counters["segments"] = added.count;
}

void BM_CancelOpposed(benchmark::State& state) {
    GaisyuSet split = Added(Floor(int(state.range(0))));
    model::SplitGaisyuSegments(split);
    for (auto _ : state) {
        GaisyuSet set = split;
        model::CancelOpposedGaisyuSegments(set);
        benchmark::DoNotOptimize(set.count);
    }
    state.counters["segments"] = split.count;
}

void BM_RemoveInside(benchmark::State& state) {
    const auto rooms = Floor(int(state.range(0)));
    const GaisyuSet cancelled = Cancelled(rooms);
    for (auto _ : state) {
        GaisyuSet set = cancelled;
        for (const auto& r : rooms) model::RemoveGaisyuInside(set, r, 0);
        benchmark::DoNotOptimize(set.count);
    }
}

void BM_Chain(benchmark::State& state) {
    const GaisyuSet trimmed = Trimmed(Floor(int(state.range(0))));
    Polygon outline;
    for (auto _ : state) {
        GaisyuSet set = trimmed;
        int16_t n = 0;
        model::ChainGaisyuPolygon(set, outline, n);
        benchmark::DoNotOptimize(n);
    }
    state.counters["segments"] = trimmed.count;
}

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;
using BMulti = bg::model::multi_polygon<BPolygon>;

// Pairwise merging, the fair way to union many polygons.
BMulti UnionOf(const std::vector<BMulti>& parts, size_t from, size_t to) {
    if (to - from == 1) return parts[from];
    const size_t mid = (from + to) / 2;
    BMulti out;
    bg::union_(UnionOf(parts, from, mid), UnionOf(parts, mid, to), out);
    return out;
}

void BM_BoostUnion(benchmark::State& state) {
    std::vector<BMulti> parts;
    for (const auto& r : Floor(int(state.range(0)))) {
        BPolygon p;
        for (const Point& v : r) bg::append(p.outer(), BPoint(v.x, v.y));
        bg::correct(p);
        parts.push_back(BMulti{p});
    }
    for (auto _ : state) {
        BMulti all = UnionOf(parts, 0, parts.size());
        benchmark::DoNotOptimize(all);
    }
}

}  // namespace

BENCHMARK(BM_FloorOutline)->Arg(10)->Arg(30)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoostUnion)->Arg(10)->Arg(30)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Split)->Arg(10)->Arg(30)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CancelOpposed)->Arg(10)->Arg(30)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RemoveInside)->Arg(10)->Arg(30)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Chain)->Arg(10)->Arg(30)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
