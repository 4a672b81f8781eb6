// The selection transforms on a 2,000-element selection (rooms, walls, fittings) of a large plan: the
// move of ConvSelectData, RotateSelect and the duplicate CmdCopy, beside a loop that only moves the
// same points; and duplicating n groups, which should grow linearly with n. Each includes what the user
// waits for after it: the relabel of every moved room (labels measured on the canvas), the undo
// snapshot into a full ring, and the redraw of the floor into a plan window's picture.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "editor/editor_fixture.h"
#include "editor/redraw/screen_redraw.h"
#include "editor/selection/element_delete.h"
#include "editor/selection/handle_marks.h"
#include "editor/selection/selection_lists.h"
#include "editor/transforms/copy_commands.h"
#include "editor/transforms/mirror_rotate.h"
#include "editor/transforms/transform_points.h"
#include "elements/rooms/plan_room_services.h"
#include "model/element_chain.h"
#include "model/records/kind_records.h"
#include "model/undo_ring.h"
#include "plan_bench_setup.h"
#include "planview/plan_painters.h"
#include "platform/canvas_painter.h"
#include "room_refresh_setup.h"
#include "sheet/engine/undo_sheet_layers.h"

namespace {

constexpr int kSelected = 2000;

class NoControls final : public editor::RedrawControls {
  public:
    void SetSnapLabel(std::string_view) override {}
    bool ButtonEnabled(std::string_view) const override { return false; }
    void SetButtonEnabled(std::string_view, bool) override {}
    void SetItemEnabled(std::string_view, bool) override {}
};

// The plan window's side of an edit: its picture and redraw, the undo ring, the room refresh.
struct Window {
    explicit Window(editor_testing::EditorFixture& f)
        : app((bench_support::EnsureApp(), true)),
          canvas(QSize(1200, 900)),
          screen(canvas, painters),
          redraw{screen, {}, planview::NoRedrawServices(), controls, editor::DefaultRedrawRenewals()},
          metrics(canvas),
          refresh{f.plan, env, metrics, quantities},
          roomServices(refresh, f.rows) {
        f.view.planCanvas = &screen.Canvas();
        f.view.planContext = &screen.ctx;
        f.view.afterDraw = [&f, this] { editor::RedrawPlanScreen(f.editor, redraw, {}); };
        f.view.onUndoPoint = [&f, this] { model::TakeUndoSnapshot(ring, f.plan, layers, f.rows); };
        f.editor.roomServices = &roomServices;
    }
    // A full ring: each further snapshot reuses a slot, as in a long editing session.
    void FillUndoRing(model::Plan& plan, model::SheetRowStore& rows) {
        model::InitUndoRing(ring, plan, layers);
        for (int i = 0; i < model::kUndoSlotCount; ++i) model::TakeUndoSnapshot(ring, plan, layers, rows);
    }

    bool app;
    platform::ImageCanvas canvas;
    planview::NoPainters painters;
    planview::PlanScreen screen;
    NoControls controls;
    editor::ScreenRedraw redraw;
    model::UndoRing ring;
    sheet::EngineUndoSheetLayers layers;
    bench_support::CanvasMetrics metrics;
    bench_support::AreaQuantities quantities;
    rooms::RoomEnvSettings env;
    rooms::RoomRefresh refresh;
    rooms::PlanRoomServices roomServices;
};

// A plan of `total` elements on floor 1: rooms, their wall lines and fittings, the first `selected`
// of them selected.
struct BigPlan : editor_testing::EditorFixture {
    Window window{*this};
    std::vector<model::ElementIndex> picked;

    BigPlan(int total, int selected) {
        plan.grid.GridModule = 910;
        plan.grid.SnapStep = 910;
        for (int i = 0; i < total; ++i) {
            const int32_t x = (i % 150) * 1000;
            const int32_t y = (i / 150) * 1000;
            model::ElementIndex e = model::kNoElement;
            switch (i % 3) {
                case 0:
                    e = Add(1, model::KindRoom, {{x, y}, {x + 900, y}, {x + 900, y + 900}, {x, y + 900}});
                    model::ElementAt(plan, e).KindIndex = model::NewRoomRecord(plan, e);
                    break;
                case 1:
                    e = Add(7, model::KindKabe, {{x, y}, {x + 900, y}});
                    model::ElementAt(plan, e).KindIndex = model::NewKabeRecord(plan);
                    break;
                default:
                    e = Add(4, model::KindTategu, {{x, y}, {x + 600, y}});
                    model::ElementAt(plan, e).KindIndex = model::NewTateguRecord(plan);
                    break;
            }
            if (i < selected) picked.push_back(e);
        }
        window.FillUndoRing(plan, rows);
        Reselect();
    }
    model::ElementIndex Add(int16_t layer, model::ElementKind kind, std::vector<model::Point> points) {
        const model::ElementIndex e = model::NewElement(plan, model::LayerIndex{layer});
        model::PlanElement& el = model::ElementAt(plan, e);
        el.Count = static_cast<int16_t>(points.size());
        plan.elements.WritePoints(e) = points;
        el.Flags = model::KindCode(kind);
        return e;
    }
    void Reselect() {
        editor::ClearSelectionLists(plan);
        for (model::ElementIndex e : picked) editor::ToggleSelect(plan, e);
    }
    // Deletes what the last copy selected and selects the sources again; the handles go as the
    // redraw takes them.
    void Undo() {
        editor::HideHandleMarks(editor);
        std::vector<model::ElementIndex> copies;
        for (model::LayerIndex layer = model::LayerRoom1; layer <= model::LayerKiso; ++layer)
            for (model::ElementIndex e : model::PickedElements(plan, layer)) copies.push_back(e);
        editor::ClearSelectionLists(plan);
        for (model::ElementIndex e : copies)
            static_cast<void>(editor::DeleteElementOutOfGroup(plan, rows, e));
        Reselect();
    }
};

void BM_PlainPointMove(benchmark::State& state) {
    BigPlan run(28000, kSelected);
    int32_t d = 10;
    for (auto _ : state) {
        for (model::LayerIndex layer = model::LayerRoom1; layer <= model::LayerKiso; ++layer)
            for (model::ElementIndex e : model::PickedElements(run.plan, layer))
                for (model::Point& p : run.plan.elements.WriteVertices(e)) p.x += d;
        d = -d;
        benchmark::ClobberMemory();
    }
}

void BM_ConvSelectDataMove(benchmark::State& state) {
    BigPlan run(28000, kSelected);
    int32_t d = 10;
    for (auto _ : state) {
        editor::ConvSelectData(run.editor, editor::TranslationMatrix(d, 0));
        run.view.UndoPoint();
        editor::DrawZumen(run.editor);
        d = -d;
    }
}

void BM_RotateSelect(benchmark::State& state) {
    BigPlan run(28000, kSelected);
    double s = 1;
    for (auto _ : state) {
        if (!editor::RotateSelect(run.editor, {0, 0}, {150000, 14000}, 0, s).ok())
            state.SkipWithError("rotation refused");
        run.view.UndoPoint();
        editor::DrawZumen(run.editor);
        s = -s;
    }
}

void BM_CmdCopy(benchmark::State& state) {
    BigPlan run(28000, kSelected);
    for (auto _ : state) {
        if (!editor::CmdCopy(run.editor).ok()) state.SkipWithError("copy refused");
        state.PauseTiming();
        run.Undo();
        state.ResumeTiming();
    }
}

// n groups of a group element and two walls, all selected, duplicated.
void BM_CopyGroups(benchmark::State& state) {
    const int groups = static_cast<int>(state.range(0));
    BigPlan run(0, 0);
    for (int g = 0; g < groups; ++g) {
        const int32_t x = (g % 100) * 1000;
        const int32_t y = (g / 100) * 1000;
        const model::ElementIndex head = run.Add(1, model::KindGroup, {});
        const model::ElementIndex a = run.Add(1, model::KindLine, {{x, y}, {x + 500, y}});
        const model::ElementIndex b = run.Add(1, model::KindLine, {{x, y + 500}, {x + 500, y + 500}});
        model::ElementStore& pool = run.plan.elements;
        pool.At(head).GroupNext = a;
        pool.At(a).GroupNext = b;
        pool.At(b).GroupNext = head;
        pool.At(a).GroupParent = head;
        pool.At(b).GroupParent = head;
        for (model::ElementIndex e : {head, a, b}) run.picked.push_back(e);
    }
    run.Reselect();
    for (auto _ : state) {
        if (!editor::CmdCopy(run.editor).ok()) state.SkipWithError("copy refused");
        state.PauseTiming();
        run.Undo();
        state.ResumeTiming();
    }
    state.SetComplexityN(groups);
}

}  // namespace

BENCHMARK(BM_PlainPointMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvSelectDataMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RotateSelect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CmdCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyGroups)
    ->RangeMultiplier(2)
    ->Range(250, 2000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
