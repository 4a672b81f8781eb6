// The floor outline rebuild on synthetic floors: rows of rooms with shared walls, alternate rows cut one
// room finer so inner walls end in T-junctions, and row ends stepped so the outline has corners of its own.
// Boost.Geometry's union of the same rooms runs beside it as the reference.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/outline/floor_outline.h"
#include "model/plan.h"
#include "model/sheet_row_store.h"
#include "room_floors.h"

namespace {

using namespace room_floors;

model::Plan PlanOf(const std::vector<Polygon>& rooms) {
    model::Plan plan;
    for (const auto& r : rooms) {
        const model::ElementIndex i = model::NewElement(plan, model::LayerRoom1);
        model::PlanElement& e = plan.elements.At(i);
        e.Flags = model::KindCode(model::KindRoom);
        plan.elements.WritePoints(i) = r;
        e.Count = static_cast<int16_t>(r.size());
    }
    return plan;
}

void BM_UpdateGaisyuElement(benchmark::State& state) {
    const int rooms = int(state.range(0));
    model::Plan plan = PlanOf(Floor(rooms, RowEnds::Stepped));
    model::NoSheetRows rows;
    for (auto _ : state) {
        const platform::Status s =
            model::UpdateGaisyuElement(plan, rows, model::LayerRoom1, model::LayerGaisyu1);
        if (!s.ok()) state.SkipWithError(s.error().message.c_str());
    }
    state.counters["vertices"] = plan.elements.At(model::FindGaisyuElement(plan, model::kFloor1)).Count;
    state.SetComplexityN(rooms);
}

void BM_BoostUnion(benchmark::State& state) {
    const int rooms = int(state.range(0));
    const std::vector<BMulti> parts = BoostParts(Floor(rooms, RowEnds::Stepped));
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
