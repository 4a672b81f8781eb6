// The sheet pointer's movement on a page of 10,000 entries. A hover move in the select state hit-tests
// the page twice (the move pointer over a selected entry, and the dimension under the pointer); beside
// it, two bare HitTestSheet calls at the same points: the goal is within 1.3 times. A rubber move of
// the line tool touches only the overlay; beside it, one full AllDraw of the same page: the goal is
// under 0.05 times. All four run in the same run, over the tests' fake view.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "sheet/editor/sheet_pointer_fixture.h"
#include "sheet/editor/sheet_pointer_move.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/editor/sheet_tools.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_hit_test.h"

namespace {

constexpr int kEntries = 10000;
constexpr int32_t kPageWidth = 23814;
constexpr int32_t kPageHeight = 16838;

// Lines, outlines and texts in turn, at random on an A3 page.
void FillPage(model::SheetStore& s) {
    std::mt19937 random(5);
    std::uniform_int_distribution<int32_t> x(0, kPageWidth - 700), y(0, kPageHeight - 700), size(20, 600);
    for (int i = 0; i < kEntries; ++i) {
        const model::Point p{x(random), y(random)};
        const model::Point q{p.x + size(random), p.y + size(random)};
        const model::Point outline[4] = {p, {q.x, p.y}, q, {p.x, q.y}};
        switch (i % 3) {
            case 0:
                sheet::AddSheetLine(s, p, q, 0, 0, 0);
                break;
            case 1:
                sheet::AddSheetPolygon(s, outline, 4, 0, 0, 0, model::kSheetPolyClosed);
                break;
            default:
                sheet::AddSheetText(s, p, q, "文字", {"ＭＳ ゴシック", 9}, 0, 0);
                break;
        }
    }
}

std::vector<std::array<float, 2>> Points() {
    std::mt19937 random(13);
    std::uniform_real_distribution<float> x(0, kPageWidth), y(0, kPageHeight);
    std::vector<std::array<float, 2>> points(4096);
    for (auto& p : points) p = {x(random), y(random)};
    return points;
}

struct Page : sheet_editor_testing::SheetPointerFixture {
    Page() : SheetPointerFixture() {
        FillPage(plan.sheet);
        SetView(4.0f, 0, 0);
    }
};

void BM_HoverMove(benchmark::State& state) {
    Page f;
    sheet_editor::NewCommand(f.pw, 11);
    const auto points = Points();
    size_t next = 0;
    for (auto _ : state) {
        const auto& p = points[next++ % points.size()];
        sheet_editor::SheetPointerEvent e{sheet_editor::SheetButton::None, {}, p[0], p[1]};
        sheet_editor::Picture1_MouseMove(f.pw, e);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_TwoHitTests(benchmark::State& state) {
    Page f;
    const auto points = Points();
    // The tolerances the hover uses at this zoom: 3 and 5 pixels of 15 twips.
    const float zoom = f.state.zoom.ViewZoom;
    size_t next = 0;
    for (auto _ : state) {
        const auto& p = points[next++ % points.size()];
        for (const float pixels : {3.0f, 5.0f}) {
            model::SheetEntryIndex start = model::kNoSheetEntry;
            float tolerance = pixels * 15 * zoom;
            benchmark::DoNotOptimize(sheet::HitTestSheet(f.plan.sheet, p[0], p[1], start, tolerance));
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_RubberMove(benchmark::State& state) {
    Page f;
    sheet_editor::NewCommand(f.pw, 1);
    f.Press(1000, 1000);
    const auto points = Points();
    size_t next = 0;
    for (auto _ : state) {
        const auto& p = points[next++ % points.size()];
        sheet_editor::SheetPointerEvent e{sheet_editor::SheetButton::None, {}, p[0], p[1]};
        sheet_editor::Picture1_MouseMove(f.pw, e);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_AllDraw(benchmark::State& state) {
    Page f;
    for (auto _ : state) benchmark::DoNotOptimize(sheet_editor::AllDraw(f.w).ok());
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_HoverMove);
BENCHMARK(BM_TwoHitTests);
BENCHMARK(BM_RubberMove);
BENCHMARK(BM_AllDraw)->Unit(benchmark::kMillisecond);
