// The floor outline rebuild on synthetic floors: rows of rooms with shared walls, alternate rows cut one
// room finer so inner walls end in T-junctions, and row ends stepped so the outline has corners of its own.
// Boost.Geometry's union of the same rooms runs beside it as the reference.
#include <benchmark/benchmark.h>

// Boost.Geometry trips GCC's optimised-build uninitialised-use warning in its own headers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/geometry/multi/geometries/multi_polygon.hpp>
#pragma GCC diagnostic pop
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/floor_outline.h"
#include "model/plan.h"
#include "model/sheet_row_store.h"

namespace {

using model::Point;
using Polygon = std::vector<Point>;

// Rooms of about 3.6 m by 2.7 m; an odd row holds one room more, and each row ends 0, 0.9 or 1.8 m further.
std::vector<Polygon> Floor(int rooms) {
    const int perRow = std::max(2, int(std::lround(std::sqrt(double(rooms)))));
    const int32_t depth = 2730;
    std::vector<Polygon> out;
    for (int row = 0; int(out.size()) < rooms; ++row) {
        const int k = row % 2 == 0 ? perRow : perRow + 1;
        const int32_t width = 3640 * perRow + (row % 3) * 910;
        const int32_t y0 = row * depth, y1 = y0 + depth;
        for (int i = 0; i < k && int(out.size()) < rooms; ++i) {
            const int32_t x0 = i * width / k, x1 = (i + 1) * width / k;
            out.push_back({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
        }
    }
    return out;
}

model::Plan PlanOf(const std::vector<Polygon>& rooms) {
    model::Plan plan;
    for (const auto& r : rooms) {
        model::PlanElement& e = plan.elements.ElementPool[size_t(model::NewElement(plan, model::LayerRoom1))];
        e.Flags = model::KindRoom;
        e.Points = r;
        e.Count = static_cast<int16_t>(r.size());
    }
    return plan;
}

void BM_UpdateGaisyuElement(benchmark::State& state) {
    const int rooms = int(state.range(0));
    model::Plan plan = PlanOf(Floor(rooms));
    model::NoSheetRows rows;
    for (auto _ : state) {
        const platform::Status s =
            model::UpdateGaisyuElement(plan, rows, model::LayerRoom1, model::LayerGaisyu1);
        if (!s.ok()) state.SkipWithError(s.error().message.c_str());
    }
    state.counters["vertices"] = plan.elements.ElementPool[size_t(model::FindGaisyuElement(plan, 1))].Count;
    state.SetComplexityN(rooms);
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
    const int rooms = int(state.range(0));
    std::vector<BMulti> parts;
    for (const auto& r : Floor(rooms)) {
        BPolygon p;
        for (const Point& v : r) bg::append(p.outer(), BPoint(v.x, v.y));
        bg::correct(p);
        parts.push_back(BMulti{p});
    }
    size_t vertices = 0;
    for (auto _ : state) {
        BMulti all = UnionOf(parts, 0, parts.size());
        vertices = bg::num_points(all);
        benchmark::DoNotOptimize(all);
    }
    state.counters["vertices"] = double(vertices);
    state.SetComplexityN(rooms);
}

}  // namespace

BENCHMARK(BM_UpdateGaisyuElement)
    ->Arg(10)
    ->Arg(30)
    ->Arg(100)
    ->Arg(500)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();
BENCHMARK(BM_BoostUnion)->Arg(10)->Arg(30)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond)->Complexity();
