// One undo snapshot and one restore of a plan of n elements (rooms, walls, fittings and lines with
// their records, four vertices each, and 20 plan texts with their sheet layers), against a plain copy
// of the same bytes into ten buffers in turn, as snapshots go to the ring's ten slots (the copy into
// one buffer stays in the cache and shows less). Goal: a 30,000-element snapshot under 10 ms and within
// 4 times the copy into ten buffers. Beside them, the whole-plan copy each user command keeps.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/element_store.h"
#include "model/plan.h"
#include "model/records/bihin_table.h"
#include "model/records/kind_records.h"
#include "model/records/line_records.h"
#include "model/sheet_layer_slots.h"
#include "model/undo_ring.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/undo_sheet_layers.h"

namespace {

using namespace model;

constexpr int kTexts = 20;
constexpr int16_t kFirstTextCode = 201;

// A text element of its own catalogue code, with a background and a text on its layer.
void AddPlanText(Plan& plan, int i) {
    const auto code = static_cast<int16_t>(kFirstTextCode + i);
    BihinCatalog& c = plan.bihin;
    c.BihinTable.resize(static_cast<size_t>(c.BihinCount) + 2);
    c.BihinCapacity = static_cast<int16_t>(c.BihinCount + 1);
    c.BihinTable[static_cast<size_t>(c.BihinCount)].Code = code;
    c.BihinTable[static_cast<size_t>(c.BihinCount)].Kind = BihinKindText;
    ++c.BihinCount;
    const auto e = NewElement(plan, LayerGaikou);
    plan.elements.At(e).Flags = KindCode(KindBihin);
    plan.elements.At(e).SubType = code;
    SetCurSheetLayer(plan.sheet, NewSheetLayer(plan.sheet, ":b" + std::to_string(code)));
    const std::vector<Point> box{{0, 0}, {900, 0}, {900, 400}, {0, 400}};
    sheet::AddSheetPolygon(plan.sheet, box, 4, 0, 0xFFFFFF, 1, kSheetPolyClosed | kSheetPolyFilled);
    sheet::AddSheetText(plan.sheet, {0, 0}, {900, 400}, "収納", {"ＭＳ ゴシック", 9}, 0, 0);
    SetCurSheetLayer(plan.sheet, model::kNoSheetLayer);
}

void AddElement(Plan& plan, int n) {
    static constexpr LayerIndex kLayers[] = {LayerRoom1, LayerGaisyu1, LayerTategu1, LayerGaikou};
    const auto e = NewElement(plan, kLayers[n % 4]);
    PlanElement& el = plan.elements.At(e);
    const int32_t x = (n % 100) * 1000;
    const int32_t y = (n / 100) * 1000;
    plan.elements.WritePoints(e) = {{x, y}, {x + 910, y}, {x + 910, y + 910}, {x, y + 910}};
    el.Count = 4;
    switch (n % 4) {
        case 0:
            el.Flags = KindCode(KindRoom);
            el.KindIndex = NewRoomRecord(plan, e);
            plan.records.RoomRecords[el.KindIndex].LabelText = "洋室";
            break;
        case 1:
            el.Flags = KindCode(KindKabe);
            el.KindIndex = NewKabeRecord(plan);
            break;
        case 2:
            el.Flags = KindCode(KindTategu);
            el.KindIndex = NewTateguRecord(plan);
            break;
        case 3:
            el.Flags = KindCode(KindLine);
            el.KindIndex = AllocLineRecord(plan, e);
            break;
    }
}

struct Fixture {
    Plan plan;
    UndoRing ring;
    sheet::EngineUndoSheetLayers layers;
    model::NoSheetRows rows;

    explicit Fixture(int n) {
        for (int i = 0; i < kTexts; ++i) AddPlanText(plan, i);
        for (int i = kTexts; i < n; ++i) AddElement(plan, i);
        InitUndoRing(ring, plan, layers);
        // A full ring: each further snapshot reuses a slot, as in a long editing session.
        for (int i = 0; i < kUndoSlotCount; ++i) TakeUndoSnapshot(ring, plan, layers, rows);
    }
};

// The bytes a snapshot copies, as flat records and vertices.
size_t SnapshotBytes(const Plan& p) {
    size_t bytes = p.elements.ElementPool.size() * sizeof(PlanElement);
    for (const PlanElement& e : p.elements.ElementPool) bytes += e.Points.size() * sizeof(Point);
    bytes += p.records.RoomRecords.Records.size() * sizeof(RoomRecord);
    bytes += p.records.KabeRecords.Records.size() * sizeof(KabeRecord);
    bytes += p.records.TateguRecords.Records.size() * sizeof(TateguRecord);
    bytes += p.records.LineRecords.Records.size() * sizeof(LineRecord);
    return bytes;
}

void BM_TakeUndoSnapshot(benchmark::State& state) {
    Fixture f(static_cast<int>(state.range(0)));
    for (auto _ : state) TakeUndoSnapshot(f.ring, f.plan, f.layers, f.rows);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SnapshotBytes(f.plan)));
}

// Into an emptied ring: every table and vertex array of the slot is allocated afresh.
void BM_FirstUndoSnapshot(benchmark::State& state) {
    Fixture f(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        InitUndoRing(f.ring, f.plan, f.layers);
        state.ResumeTiming();
        TakeUndoSnapshot(f.ring, f.plan, f.layers, f.rows);
    }
}

void BM_RestoreUndoSnapshot(benchmark::State& state) {
    Fixture f(static_cast<int>(state.range(0)));
    for (auto _ : state) RestoreUndoSnapshot(f.ring, f.plan, f.layers, f.rows, 0);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SnapshotBytes(f.plan)));
}

// The copy of the whole plan that the command boundary keeps to put back a refused command: every
// allocation afresh, as each command takes its own.
void BM_CommandBoundaryPlanCopy(benchmark::State& state) {
    Fixture f(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Plan copy(f.plan);
        benchmark::DoNotOptimize(copy);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SnapshotBytes(f.plan)));
}

// The same into a plan kept from the command before, whose tables and vertex arrays are reused.
void BM_CommandBoundaryPlanCopyReused(benchmark::State& state) {
    Fixture f(static_cast<int>(state.range(0)));
    Plan copy;
    for (auto _ : state) {
        copy = f.plan;
        benchmark::DoNotOptimize(copy);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SnapshotBytes(f.plan)));
}

void BM_PlainCopyOfTheSameBytes(benchmark::State& state) {
    Fixture f(static_cast<int>(state.range(0)));
    const size_t bytes = SnapshotBytes(f.plan);
    std::vector<char> from(bytes, 1), to(bytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// The same, into one of ten buffers in turn, as snapshots go to the ring's slots in turn.
void BM_PlainCopyIntoTenBuffers(benchmark::State& state) {
    Fixture f(static_cast<int>(state.range(0)));
    const size_t bytes = SnapshotBytes(f.plan);
    std::vector<char> from(bytes, 1);
    std::vector<std::vector<char>> to(kUndoSlotCount, std::vector<char>(bytes, 0));
    size_t next = 0;
    for (auto _ : state) {
        std::memcpy(to[next].data(), from.data(), bytes);
        next = (next + 1) % to.size();
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

}  // namespace

BENCHMARK(BM_TakeUndoSnapshot)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstUndoSnapshot)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RestoreUndoSnapshot)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond);
// The plan sizes both boundary-copy benchmarks run at.
void BoundarySizes(benchmark::internal::Benchmark* b) {
    for (const int elements : {1000, 10000, 16000, 20000, 30000}) b->Arg(elements);
    b->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_CommandBoundaryPlanCopy)->Apply(BoundarySizes);
BENCHMARK(BM_CommandBoundaryPlanCopyReused)->Apply(BoundarySizes);
BENCHMARK(BM_PlainCopyOfTheSameBytes)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainCopyIntoTenBuffers)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond);
