// A keystroke in the setback box on a 50-edge site figure recomputes the setback lines and redraws
// the page; beside it, one AllDraw of the same page: the goal is within 1.2 times. Both run in the same
// run, over the tests' fake view.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "sheet/documents/site_figures.h"
#include "sheet/editor/setback_guides.h"
#include "sheet/editor/sheet_pointer_fixture.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/engine/sheet_groups.h"
#include "sheet/engine/sheet_selection.h"

namespace {

constexpr int kEdges = 50;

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
        SetView(2.0f, 0, 0);
        // The guides of the selected figure, the label of edge 7 open in the box, as the window has them.
        state.job.SheetScale = 0.01f;
        guides.labelSize = [](const std::string& c) {
            return model::Point{static_cast<int32_t>(c.size()) * 100, 200};
        };
        guides.hooks.updateShikichiSetback = [this](model::SheetEntryIndex outline,
                                                    model::SheetEntryIndex lines,
                                                    const std::vector<int32_t>& distances) {
            static_cast<void>(sheet::UpdateShikichiSetback(plan.sheet, outline, lines, distances));
        };
        const model::SheetEntryIndex site =
            sheet::FindSheetGroupByAttr(plan.sheet, sheet::SiteFigure, 0, 0, model::SheetEntryIndex{0});
        sheet::SelectSheetElement(plan.sheet, site, sheet::OnOff::On);
        sheet_editor::InitOffsetEdit(pw, guides);
        state.pointer.PointerState = sheet_editor::SheetStateSelect;
        sheet_editor::GuideLabel_Click(pw, guides, 7);
    }
    sheet_editor::SetbackGuides guides;
};

void BM_SetbackKeystroke(benchmark::State& state) {
    Site f;
    const char* texts[] = {"1200", "120"};
    size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(sheet_editor::GuideEditChanged(f.pw, f.guides, texts[next++ % 2]));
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
