// Compaction and the repack before a save, on sheets of many layers and entities. The repack builds the
// stored tables in one pass over the layers' lists when the sheet is sound (and falls back to compacting
// once per layer otherwise); the single mark-and-sweep pass is the peer it is compared with.
#include <benchmark/benchmark.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_compact.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_repack.h"
#include "sheet/engine/sheet_tables.h"

namespace {

constexpr int kEntities = 100000;

// `layers` pages sharing kEntities lines, texts and polygons between them; every tenth entry deleted
// and every twentieth page entry a reference, so compaction has records to free and copies to make.
model::SheetStore MakeSheet(int layers) {
    model::SheetStore s;
    const std::array<model::Point, 4> square{{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
    int perLayer = kEntities / layers;
    for (int l = 0; l < layers; ++l) {
        model::SetCurSheetLayer(s, model::NewSheetLayer(s, "page" + std::to_string(l)));
        for (int i = 0; i < perLayer; ++i) {
            // Half lines, a quarter texts and polygons each: texts stay within their 16-bit indices.
            if (i % 4 == 1) {
                sheet::AddSheetText(s, {i, 0}, {i + 50, 20}, "text", {"ＭＳ ゴシック", 9}, 0, 0);
            } else if (i % 4 == 3) {
                sheet::AddSheetPolygon(s, square, 4, 0, 0, 1, model::kSheetPolyClosed);
            } else {
                sheet::AddSheetLine(s, {i, 0}, {i, 100}, 1, 0, 0);
            }
            if (i % 20 == 19) sheet::AddSheetReference(s, model::SheetEntryIndex{static_cast<int16_t>(i)});
        }
        model::SheetLayer& layer = s.LayerTable.At(s.CurSheetLayer);
        for (int i = 0; i < layer.Count; i += 10)
            layer.Ops[static_cast<size_t>(i)].OpCode |= model::kSheetOpDeleted;
    }
    return s;
}

// The peer: one pass marks the line and text tables, a second counts the records nothing refers to.
int32_t MarkAndSweepFreeCount(const model::SheetStore& s) {
    std::vector<char> lines(static_cast<size_t>(s.SheetLines.Count)),
        texts(static_cast<size_t>(s.SheetTexts.Count));
    for (model::SheetLayerIndex l{0}; l.value() < s.LayerTable.Count; ++l) {
        const model::SheetLayer& layer = s.LayerTable.At(l);
        if (layer.UseCount < 1) continue;
        for (int16_t i = 0; i < layer.Count; ++i) {
            const model::SheetOp& e = layer.Ops[static_cast<size_t>(i)];
            if (e.OpCode == model::SheetOpLine) lines[static_cast<size_t>(e.EntityIndex)] = 1;
            if (e.OpCode == model::SheetOpText) texts[static_cast<size_t>(e.EntityIndex)] = 1;
        }
    }
    int32_t free = 0;
    for (const auto* flags : {&lines, &texts})
        for (char used : *flags) free += used ? 0 : 1;
    return free;
}

template <typename Record>
int32_t FreeCount(const model::SheetTable<Record>& t) {
    int32_t n = 0;
    for (int32_t i = t.FreeHead; i != -1; i = sheet::FreeLinkOf(t.Records[static_cast<size_t>(i)])) ++n;
    return n;
}

// Every unreferenced line and text is either on its free list or trimmed off its table.
void CheckAgainstPeer(const model::SheetStore& sheet) {
    model::SheetStore s = sheet;
    sheet::CompactSheetTables(s);
    int32_t trimmed =
        (sheet.SheetLines.Count - s.SheetLines.Count) + (sheet.SheetTexts.Count - s.SheetTexts.Count);
    if (FreeCount(s.SheetLines) + FreeCount(s.SheetTexts) + trimmed != MarkAndSweepFreeCount(sheet))
        throw std::logic_error("compaction and the peer disagree");
}

void BM_CompactSheetTables(benchmark::State& state) {
    const model::SheetStore sheet = MakeSheet(static_cast<int>(state.range(0)));
    CheckAgainstPeer(sheet);
    for (auto _ : state) {
        state.PauseTiming();
        model::SheetStore s = sheet;
        state.ResumeTiming();
        sheet::CompactSheetTables(s);
        benchmark::DoNotOptimize(s.SheetLines.FreeHead);
    }
}

void BM_MarkAndSweepPeer(benchmark::State& state) {
    const model::SheetStore sheet = MakeSheet(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(MarkAndSweepFreeCount(sheet));
}

void BM_RepackSheetLayers(benchmark::State& state) {
    const model::SheetStore sheet = MakeSheet(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        model::SheetStore out = sheet::RepackSheetLayers(sheet);
        benchmark::DoNotOptimize(out.SheetLines.Count);
    }
    state.counters["layers"] = static_cast<double>(state.range(0));
}

}  // namespace

BENCHMARK(BM_CompactSheetTables)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkAndSweepPeer)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepackSheetLayers)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
