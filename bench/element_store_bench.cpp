// Allocation and deletion of plan elements with their kind records. Every step is constant time, so
// the cost per element at 30,000 elements should stay within 1.5 times the cost at 1,000.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <vector>

#include "model/element_store.h"
#include "model/plan.h"
#include "model/records/kind_records.h"
#include "model/records/line_records.h"
#include "model/records/sunpou_records.h"
#include "model/sheet_row_store.h"

namespace {

using namespace model;

// Every iteration builds a fresh plan. Keep freed memory in the allocator so that large plans are not
// measured by the kernel's page faults on memory returned and taken again between iterations.
const bool kKeepHeap = [] {
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    return true;
}();

// A user element of one of several kinds, with its record, spread over the layers of floor 1.
ElementIndex AddElement(Plan& plan, int n) {
    switch (n % 5) {
        case 0: {
            auto e = NewElement(plan, LayerRoom1);
            plan.elements.At(e).Flags = KindCode(KindRoom);
            plan.elements.At(e).KindIndex = NewRoomRecord(plan, e);
            return e;
        }
        case 1: {
            auto e = NewElement(plan, LayerGaisyu1);
            plan.elements.At(e).Flags = KindCode(KindKabe);
            plan.elements.At(e).KindIndex = NewKabeRecord(plan);
            return e;
        }
        case 2: {
            auto e = NewElement(plan, LayerTategu1);
            plan.elements.At(e).Flags = KindCode(KindTategu);
            plan.elements.At(e).KindIndex = NewTateguRecord(plan);
            return e;
        }
        case 3: {
            auto e = NewElement(plan, LayerRoom1);
            plan.elements.At(e).Flags = KindCode(KindLine);
            plan.elements.At(e).KindIndex = AllocLineRecord(plan, e);
            return e;
        }
        default: {
            auto e = NewElement(plan, LayerRoom1);
            plan.elements.At(e).Flags = KindCode(KindSunpou);
            plan.elements.At(e).KindIndex = AllocSunpouRecord(plan, e);
            return e;
        }
    }
}

// Fill a new plan with n elements, then delete them all, every other one first so that deletions
// unlink from the middle of the layer lists.
void BM_AllocateAndDelete(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    NoSheetRows rows;
    std::vector<ElementIndex> made(static_cast<size_t>(n));
    for (auto _ : state) {
        state.PauseTiming();
        auto plan = std::make_unique<Plan>();
        state.ResumeTiming();
        for (int i = 0; i < n; ++i) made[static_cast<size_t>(i)] = AddElement(*plan, i);
        for (int i = 0; i < n; i += 2)
            if (!DeleteElement(*plan, rows, made[static_cast<size_t>(i)]).ok()) state.SkipWithError("delete");
        for (int i = 1; i < n; i += 2)
            if (!DeleteElement(*plan, rows, made[static_cast<size_t>(i)]).ok()) state.SkipWithError("delete");
        benchmark::DoNotOptimize(plan->elements.LayerHeads[LayerFree].Head);
        state.PauseTiming();
        plan.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AllocateAndDelete)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond);

// A plan of n elements where one element is deleted and another made, over and over.
void BM_ChurnAtSize(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    NoSheetRows rows;
    Plan plan;
    std::vector<ElementIndex> live(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) live[static_cast<size_t>(i)] = AddElement(plan, i);
    size_t next = 0;
    int kind = 0;
    for (auto _ : state) {
        if (!DeleteElement(plan, rows, live[next]).ok()) state.SkipWithError("delete");
        live[next] = AddElement(plan, kind++);
        next = (next + 7919) % live.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChurnAtSize)->Arg(1000)->Arg(30000);

}  // namespace
