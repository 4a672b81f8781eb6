// The outline segment set on synthetic floors: rows of rooms with shared walls, alternate rows cut one
// room finer so every inner wall ends in a T-junction. Boost.Geometry's union of the same rooms runs
// beside it as the reference.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "model/outline/gaisyu_set.h"
#include "model/outline/gaisyu_set_chain.h"
#include "model/outline/gaisyu_set_steps.h"
#include "room_floors.h"

namespace {

using namespace room_floors;

using model::GaisyuSet;

// The raw stage: whole room outlines, nothing cut or removed yet, so a wall shared by two rooms is
// still in the set from both sides.
GaisyuSet Added(const std::vector<Polygon>& rooms) {
    GaisyuSet set;
    model::InitGaisyu(set);
    for (const auto& r : rooms) model::AddGaisyuPolygon(set, r, 1);
    return set;
}

// Splitting has to come first. Where the rows are cut differently, one long edge lies against
// several shorter ones, and the two sides can pair off piece by piece once the long edge is cut at
// the T-junctions.
GaisyuSet Cancelled(const std::vector<Polygon>& rooms) {
    GaisyuSet set = Added(rooms);
    model::SplitGaisyuSegments(set);
    model::RemoveDuplicateGaisyuSegments(set);
    model::CancelOpposedGaisyuSegments(set);
    return set;
}

// Goes over the set once for each room, after the cancelling has made it smaller.
GaisyuSet Trimmed(const std::vector<Polygon>& rooms) {
    GaisyuSet set = Cancelled(rooms);
    for (const auto& r : rooms) model::RemoveGaisyuInside(set, r, 0);
    return set;
}

// The whole path from rooms to outline is timed, the building of the set included; the rooms
// themselves are made beforehand.
void BM_FloorOutline(benchmark::State& state) {
    const auto rooms = Floor(int(state.range(0)), RowEnds::Flush);
    Polygon outline;
    for (auto _ : state) {
        GaisyuSet set = Trimmed(rooms);
        int16_t n = 0;
        // Chains of fewer than 4 points are passed over and the first longer one ends the search.
        // The loop depends on each call taking segments out of the set; an emptied set ends it
        // too.
        while (set.count > 0) {
            model::ChainGaisyuPolygon(set, outline, n);
            if (n >= 4) break;
        }
        model::EraseGaisyu(set);
        benchmark::DoNotOptimize(n);
    }
}

// Splitting changes the set, so each iteration works on a fresh copy, and the time of that copy is
// part of the result. The counter gives the segments before the split.
void BM_Split(benchmark::State& state) {
    const GaisyuSet added = Added(Floor(int(state.range(0)), RowEnds::Flush));
    for (auto _ : state) {
        GaisyuSet set = added;
        benchmark::DoNotOptimize(model::SplitGaisyuSegments(set));
    }
    state.counters["segments"] = added.count;
}

// The input is split but keeps its duplicates, unlike in Cancelled, so the step is measured on a
// larger set than it may meet in the full path.
void BM_CancelOpposed(benchmark::State& state) {
    GaisyuSet split = Added(Floor(int(state.range(0)), RowEnds::Flush));
    model::SplitGaisyuSegments(split);
    for (auto _ : state) {
        GaisyuSet set = split;
        model::CancelOpposedGaisyuSegments(set);
        benchmark::DoNotOptimize(set.count);
    }
    state.counters["segments"] = split.count;
}

void BM_RemoveInside(benchmark::State& state) {
    const auto rooms = Floor(int(state.range(0)), RowEnds::Flush);
    const GaisyuSet cancelled = Cancelled(rooms);
    for (auto _ : state) {
        GaisyuSet set = cancelled;
        for (const auto& r : rooms) model::RemoveGaisyuInside(set, r, 0);
        benchmark::DoNotOptimize(set.count);
    }
}

// Times one chaining call on a copy, where BM_FloorOutline may need several before it has a
// polygon of 4 points.
void BM_Chain(benchmark::State& state) {
    const GaisyuSet trimmed = Trimmed(Floor(int(state.range(0)), RowEnds::Flush));
    Polygon outline;
    for (auto _ : state) {
        GaisyuSet set = trimmed;
        int16_t n = 0;
        model::ChainGaisyuPolygon(set, outline, n);
        benchmark::DoNotOptimize(n);
    }
    state.counters["segments"] = trimmed.count;
}

// The rooms are turned into Boost polygons before the timing, so the union alone is measured.
void BM_BoostUnion(benchmark::State& state) {
    const std::vector<BMulti> parts = BoostParts(Floor(int(state.range(0)), RowEnds::Flush));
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
