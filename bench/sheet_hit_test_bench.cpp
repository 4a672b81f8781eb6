// Picking on a sheet layer runs on every pointer move of the sheet editor: a linear scan of the layer's
// list from the top. Measured per query on layers of 1,000 entries and of 32,760 (the most one layer's
// 16-bit list takes), with mixed kinds or with outlines only, for a point that hits nothing (the whole
// list is scanned) and for random points on the page (the scan stops at the topmost hit).
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_hit_test.h"

namespace {

// An A3 page in twips; entities keep to x below kFreeBand, so a point beyond it hits nothing.
constexpr int32_t kPageWidth = 23814;
constexpr int32_t kPageHeight = 16838;
constexpr int32_t kFreeBand = 21000;
constexpr float kTolerance = 75;  // five screen pixels

enum class Mix { Kinds, Outlines };

model::SheetStore MakeLayer(int entries, Mix mix) {
    model::SheetStore s;
    model::SetCurSheetLayer(s, model::NewSheetLayer(s, "page"));
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> x(0, kFreeBand - 700), y(0, kPageHeight - 700), size(20, 600);
    for (int i = 0; i < entries; ++i) {
        model::Point p{x(random), y(random)};
        model::Point q{p.x + size(random), p.y + size(random)};
        const std::array<model::Point, 4> outline{{p, {q.x, p.y}, q, {p.x, q.y}}};
        int kind = mix == Mix::Outlines ? 2 : i % 5;
        switch (kind) {
            case 0:
            case 1:
                sheet::AddSheetLine(s, p, i % 2 ? q : model::Point{q.x, p.y}, 1, 0, 0);
                break;
            case 2:
                sheet::AddSheetPolygon(s, outline, 4, 0, 0, 1, model::kSheetPolyClosed);
                break;
            case 3:
                sheet::AddSheetText(s, p, q, "文字", {"ＭＳ ゴシック", 9}, 0, 0);
                break;
            case 4:
                sheet::AddSheetArea(s, p, q);
                break;
        }
    }
    return s;
}

void Miss(benchmark::State& state, Mix mix) {
    model::SheetStore s = MakeLayer(static_cast<int>(state.range(0)), mix);
    for (auto _ : state) {
        model::SheetEntryIndex start = model::kNoSheetEntry;
        float tolerance = kTolerance;
        benchmark::DoNotOptimize(
            sheet::HitTestSheet(s, kFreeBand + 1000, kPageHeight / 2.0f, start, tolerance));
    }
    state.SetItemsProcessed(state.iterations());
}

void Pointer(benchmark::State& state, Mix mix) {
    model::SheetStore s = MakeLayer(static_cast<int>(state.range(0)), mix);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(0, kPageWidth), y(0, kPageHeight);
    std::vector<std::array<float, 2>> points(4096);
    for (auto& p : points) p = {x(random), y(random)};
    size_t next = 0;
    for (auto _ : state) {
        const auto& p = points[next++ % points.size()];
        model::SheetEntryIndex start = model::kNoSheetEntry;
        float tolerance = kTolerance;
        benchmark::DoNotOptimize(sheet::HitTestSheet(s, p[0], p[1], start, tolerance));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_HitTestSheetMiss(benchmark::State& state) {
    Miss(state, Mix::Kinds);
}
void BM_HitTestSheetMissOutlines(benchmark::State& state) {
    Miss(state, Mix::Outlines);
}
void BM_HitTestSheetPointer(benchmark::State& state) {
    Pointer(state, Mix::Kinds);
}

BENCHMARK(BM_HitTestSheetMiss)->Arg(1000)->Arg(32760)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HitTestSheetMissOutlines)->Arg(1000)->Arg(32760)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HitTestSheetPointer)->Arg(1000)->Arg(32760)->Unit(benchmark::kMicrosecond);

}  // namespace
