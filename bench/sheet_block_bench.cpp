// Saving and loading the sheet block alone, for the sheet of plan_file_bench: 1,000 layers of 4 lines
// and 1 text each. Beside the load, its peer: the same tables made and written once, as a copy of the
// store the load makes, which any reader of them must at least do. Goal: the load within 2 times it.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "model/sheet_layer_slots.h"
#include "model/sheet_store.h"
#include "platform/byte_stream.h"
#include "sheet/engine/sheet_block_complete.h"
#include "sheet/engine/sheet_block_load.h"
#include "sheet/engine/sheet_block_read.h"
#include "sheet/engine/sheet_block_write.h"
#include "sheet/engine/sheet_create.h"

namespace {

constexpr int kSheetLayers = 1000;
constexpr int16_t kFileVersion = 28;

model::SheetStore MakeSheet() {
    model::SheetStore s;
    for (int i = 0; i < kSheetLayers; ++i) {
        model::SetCurSheetLayer(s, model::NewSheetLayer(s, ":b" + std::to_string(200 + i)));
        for (int k = 0; k < 4; ++k) sheet::AddSheetLine(s, {0, k * 100}, {1000, k * 100}, 1, 0, 1);
        sheet::AddSheetText(s, {0, 0}, {900, 300}, "備品", {"ＭＳ ゴシック", 9, false}, 0, 0);
    }
    model::SetCurSheetLayer(s, model::kNoSheetLayer);
    return s;
}

struct Bench {
    model::SheetStore sheet = MakeSheet();
    std::string bytes;
    model::SheetStore loaded;  // as the load makes it

    Bench() {
        platform::ByteWriter out;
        sheet::SaveSheetBlock(sheet, out);
        bytes = out.Take();
        platform::ByteReader in(bytes);
        if (!sheet::LoadSheetBlock(loaded, in, kFileVersion))
            throw std::runtime_error("the block does not read");
    }
};

Bench& Shared() {
    static Bench bench;
    return bench;
}

void SheetBlockSave(benchmark::State& state) {
    Bench& b = Shared();
    for (auto _ : state) {
        platform::ByteWriter out;
        sheet::SaveSheetBlock(b.sheet, out);
        benchmark::DoNotOptimize(out.Size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.bytes.size()));
}

// Into a fresh store, as a plan is read; making and freeing the store are not timed.
void SheetBlockLoad(benchmark::State& state) {
    Bench& b = Shared();
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<model::SheetStore>();
        platform::ByteReader in(b.bytes);
        state.ResumeTiming();
        if (!sheet::LoadSheetBlock(*store, in, kFileVersion)) state.SkipWithError("the block does not read");
        benchmark::DoNotOptimize(store->LayerTable.Count);
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.bytes.size()));
}

// The load's two halves, to see where its time goes: the tables read, and their completion (books,
// free lists, dangling entries) on a copy of what the read made.
void SheetBlockTablesRead(benchmark::State& state) {
    Bench& b = Shared();
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<model::SheetStore>();
        state.ResumeTiming();
        if (!sheet::ReadSheetBlockTables(b.bytes, kFileVersion, *store).read)
            state.SkipWithError("the block does not read");
        benchmark::DoNotOptimize(store->LayerTable.Count);
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}

void SheetBlockCompletion(benchmark::State& state) {
    Bench& b = Shared();
    model::SheetStore read;
    if (!sheet::ReadSheetBlockTables(b.bytes, kFileVersion, read).read) state.SkipWithError("no read");
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<model::SheetStore>(read);
        std::string failure;
        state.ResumeTiming();
        if (!sheet::CompleteSheetBlock(*store, failure)) state.SkipWithError("no completion");
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}

// The peer of the load: every table of the loaded store, its layers' names and op lists and its texts'
// strings among them, made and written once from memory; making the copy's room and freeing it are not
// timed, as for the load.
void LoadedTablesCopy(benchmark::State& state) {
    Bench& b = Shared();
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<model::SheetStore>();
        state.ResumeTiming();
        *store = b.loaded;
        benchmark::DoNotOptimize(store->LayerTable.Count);
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.bytes.size()));
}

}  // namespace

BENCHMARK(SheetBlockSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(SheetBlockLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadedTablesCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(SheetBlockTablesRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(SheetBlockCompletion)->Unit(benchmark::kMicrosecond);
