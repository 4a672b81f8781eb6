// A keystroke in the setback box on a 50-edge site figure recomputes the setback lines and redraws
// the page; beside it, one AllDraw of the same page: the goal is within 1.2 times. Both run in the same
// run, over the tests' fake view.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "sheet/documents/site_figures.h"
#include "sheet/editor/sheet_pointer_fixture.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/editor/sheet_value_boxes.h"
#include "sheet/engine/sheet_groups.h"

namespace {

constexpr int kEdges = 50;

class BenchGuides final : public sheet_editor::SetbackGuideLabels {
  public:
    int16_t GuideCount() const override { return static_cast<int16_t>(captions.size()); }
    std::string GuideCaption(int16_t i) const override { return captions[static_cast<size_t>(i)]; }
    void SetGuideCaption(int16_t i, const std::string& caption) override {
        captions[static_cast<size_t>(i)] = caption;
    }
    void ShowGuide(int16_t) override {}
    model::SheetEntryIndex OffsetSiteEntry() const override { return site; }

    std::vector<std::string> captions;
    model::SheetEntryIndex site = model::kNoSheetEntry;
};

// A round site of 50 edges, 40 m across at 1/100, positively oriented.
struct Site : sheet_editor_testing::SheetPointerFixture {
    Site() {
        std::vector<model::Point> polygon;
        for (int i = 0; i < kEdges; ++i) {
            const double a = 2 * std::numbers::pi * i / kEdges;
            polygon.push_back({static_cast<int32_t>(12000 + 11340 * std::cos(a)),
                               static_cast<int32_t>(8000 + 11340 * std::sin(a))});
        }
        sheet::MakeShikichiFigure(plan.sheet, polygon, std::vector<int32_t>(kEdges, 1000), 0.01f);
        guides.site =
            sheet::FindSheetGroupByAttr(plan.sheet, sheet::SiteFigure, 0, 0, model::SheetEntryIndex{0});
        guides.captions.assign(kEdges, " 1000 ");
        SetView(2.0f, 0, 0);
    }
    BenchGuides guides;
};

void BM_SetbackKeystroke(benchmark::State& state) {
    Site f;
    const char* texts[] = {"1200", "120"};
    size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(sheet_editor::Text1_Change(f.pw, &f.guides, "7", texts[next++ % 2]));
    state.SetItemsProcessed(state.iterations());
}

void BM_AllDraw(benchmark::State& state) {
    Site f;
    for (auto _ : state) benchmark::DoNotOptimize(sheet_editor::AllDraw(f.w).ok());
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_SetbackKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllDraw)->Unit(benchmark::kMillisecond);
