// The full redraw of the plan screen (background, grid, frame and the plan view's passes) on a 1920x1080
// canvas, beside the same primitives captured once from the canvas device and drawn straight with
// QPainter:
// - the sample house, drawn through the program's painters and redraw services (every subsystem
//   registered as the program registers them), the whole plan fitted to the screen and zoomed in on the
//   middle tenth of the plan, each beside its own replay of the strokes, fills, texts and clip changes
//   it captured: the zoomed view's peer is the zoomed view's primitives, not the whole plan's;
// - a synthetic three-floor plan with 2,000 elements per floor (floor 2 over floor 1 faint) without the
//   subsystems' painters, which measures the plan view's own passes.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <array>
#include <cmath>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <vector>

#include "editor/plugins.h"
#include "elements/placed_parts/fixture_state.h"
#include "model/app.h"
#include "model/element_store.h"
#include "model/env_settings.h"
#include "model/floor_levels.h"
#include "model/grid_pitch.h"
#include "model/plan.h"
#include "model/plan_file/plan_file.h"
#include "model/records/kabe_types.h"
#include "model/records/kind_records.h"
#include "model/sheet_row_store.h"
#include "plan_bench_setup.h"
#include "planview/plan_extents.h"
#include "planview/plan_painters.h"
#include "planview/plan_redraw.h"
#include "planview/plan_screen.h"
#include "platform/canvas_painter.h"
#include "platform/prompt.h"
#include "platform/settings_store.h"
#include "primitive_capture.h"
#include "qt_bench_main.h"
#include "sheet/engine/sheet_services_impl.h"
#include "shell/subsystems.h"

namespace {

using model::Point;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr double kZoom = 27;

using bench_support::Add;

// Per floor: 700 wall lines, 400 rooms, 400 fittings, 300 fixtures, 100 stairs, 100 lines and
// dimensions, spread over the view; the 910 grid halved.
model::Plan& ThreeFloors() {
    static model::Plan plan = [] {
        model::Plan p;
        p.BukkenData.Noki1 = 2900;
        p.BukkenData.Noki2 = 5700;
        p.BukkenData.Noki3 = 8500;
        model::GridRecord grid;
        grid.BaseSize = 910;
        grid.DivCount = 1;
        grid.Divisors = {2, 0};
        grid.OriginCount = 1;
        grid.Origins = {{0, 0}};
        p.grid.GridTypes = {grid};
        model::UpdateGridPitch(p);
        std::mt19937 rng(23);
        std::uniform_int_distribution<int32_t> x(0, int32_t(kWidth * kZoom)), y(0, int32_t(kHeight * kZoom)),
            len(900, 5400);
        const int16_t types[] = {model::KabeTypeWall,   model::KabeTypeWall,       model::KabeTypeWall,
                                 model::KabeTypeTesuri, model::KabeTypeSagarikabe, model::KabeTypeKudaHasira};
        for (model::FloorIndex floor : model::kStoreys) {
            for (int i = 0; i < 700; ++i) {
                const Point a{x(rng), y(rng)};
                const Point b = i % 2 ? Point{a.x + len(rng), a.y} : Point{a.x, a.y + len(rng)};
                const auto e = Add(p, model::KaiToGaisyuLayer(floor), model::KindKabe, {a, b}, 0);
                const auto r = model::NewKabeRecord(p);
                p.records.KabeRecords[r].Type = types[i % 6];
                p.elements.At(e).KindIndex = r;
            }
            for (int i = 0; i < 400; ++i) {
                const Point a{x(rng), y(rng)};
                const int32_t w = len(rng), h = len(rng);
                const auto e =
                    Add(p, model::KaiToRoomLayer(floor), model::KindRoom,
                        {a, {a.x + w, a.y}, {a.x + w, a.y + h}, {a.x, a.y + h}}, int16_t(i % 5 ? 1 : 0x81));
                const auto r = model::NewRoomRecord(p, e);
                p.elements.At(e).KindIndex = r;
            }
            for (int i = 0; i < 400; ++i) {
                const Point a{x(rng), y(rng)};
                Add(p, model::KaiToTateguLayer(floor), model::KindTategu, {a, {a.x + 1800, a.y}}, 0);
            }
            for (int i = 0; i < 300; ++i) {
                const Point a{x(rng), y(rng)};
                Add(p, model::KaiToRoomLayer(floor), model::KindBihin, {a, {a.x + 900, a.y}}, 15);
            }
            for (int i = 0; i < 100; ++i)
                Add(p, model::KaiToRoomLayer(floor), model::KindKaidan, {{0, 0}}, 0);
            for (int i = 0; i < 100; ++i)
                Add(p, model::KaiToRoomLayer(floor), i % 2 ? model::KindLine : model::KindSunpou,
                    {{0, 0}, {9, 9}}, 0);
        }
        return p;
    }();
    return plan;
}

planview::RedrawRequest FloorTwo() {
    planview::RedrawRequest r;
    r.programme = planview::LayerProgramme::Plan;
    r.floor = model::kFloor2;
    return r;
}

void SetUp(planview::PlanScreen& screen) {
    platform::Canvas& c = screen.Canvas();
    c.SetBorderStyle(platform::BorderStyle::None);
    c.Scale(0, 0, float(kWidth * kZoom), float(kHeight * kZoom));
}

void BM_DrawZumenThreeFloors(benchmark::State& state) {
    platform::ImageCanvas canvas(QSize(kWidth, kHeight));
    planview::NoPainters painters;
    planview::PlanScreen screen(canvas, painters);
    SetUp(screen);
    const model::EnvSettings env;
    for (auto _ : state) {
        planview::DrawZumen(screen, ThreeFloors(), env, FloorTwo(), planview::NoRedrawServices());
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
}

void BM_SamePrimitivesStraightQPainter(benchmark::State& state) {
    bench_support::CaptureDevice capture(QSize(kWidth, kHeight));
    platform::Canvas canvas(capture);
    planview::NoPainters painters;
    planview::PlanScreen screen(canvas, painters);
    SetUp(screen);
    const model::EnvSettings env;
    planview::DrawZumen(screen, ThreeFloors(), env, FloorTwo(), planview::NoRedrawServices());
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        capture.Replay(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["primitives"] = double(capture.calls.size());
}

// The sample house as the program holds it: read from its file, every subsystem registered, the
// fixtures given the plan as a plan window lends it. Made once and kept to the end of the run.
struct WholeHouse {
    WholeHouse() : settings(std::filesystem::path()), app(prompt, settings) {
        const std::filesystem::path file =
            std::filesystem::path(KEST_SOURCE_DIR) / "data" / "物件" / "サンプル住宅" / "サンプル住宅.jxz";
        if (!model::ReadPlanFile(app, plan, file, sheetServices, rows, model::ErrorDisplay::Silent))
            throw std::runtime_error("the sample house could not be read");
        shell::RegisterSubsystems(plugins);
        fixtures::FixtureState& fixtureState = plugins.Keep<fixtures::FixtureState>();
        fixtureState.plan = &plan;
        fixtureState.floor = &floor;
        fixtureState.app = &app;
        std::array<int16_t, 14> layers{};
        for (size_t i = 0; i < layers.size(); ++i) layers[i] = static_cast<int16_t>(i + 1);
        planview::GetZumenRangeFull(plan, plugins.PlanPainters(app), layers, box);
        if (box.max.x < box.min.x) throw std::runtime_error("the sample house shows nothing");
    }

    // The plan fitted to the screen with a margin; zoomed, the middle tenth of its area.
    void View(planview::PlanScreen& screen, bool zoomed) const {
        const double w = double(box.max.x) - box.min.x, h = double(box.max.y) - box.min.y;
        double zoom = std::max(w / kWidth, h / kHeight) * 1.1;
        if (zoomed) zoom /= std::sqrt(10.0);
        const double cx = (double(box.min.x) + box.max.x) / 2, cy = (double(box.min.y) + box.max.y) / 2;
        platform::Canvas& c = screen.Canvas();
        c.SetBorderStyle(platform::BorderStyle::None);
        c.Scale(float(cx - kWidth * zoom / 2), float(cy - kHeight * zoom / 2), float(kWidth * zoom),
                float(kHeight * zoom));
        screen.ctx.ZoomX = zoom;
        screen.ctx.ZoomY = zoom;
    }

    void Draw(planview::PlanScreen& screen) {
        planview::RedrawRequest r;
        r.programme = planview::LayerProgramme::Plan;
        r.floor = floor;
        planview::DrawZumen(screen, plan, app.env, r, plugins.RedrawServices(app));
    }

    platform::SilentPrompt prompt{platform::PromptAnswer::Ok};
    platform::SettingsStore settings;
    model::App app;
    model::Plan plan;
    sheet::SheetEngineServices sheetServices;
    model::NoSheetRows rows;
    editor::Plugins plugins;
    model::FloorIndex floor = model::kFloor1;
    model::BoundingBox box;
};

// Left to the end of the process: the registry's objects hold Qt objects that must not outlive the
// application on main's stack.
WholeHouse& House() {
    static WholeHouse* house = new WholeHouse;
    return *house;
}

void WholeHouseRedraw(benchmark::State& state, bool zoomed) {
    WholeHouse& house = House();
    platform::ImageCanvas canvas(QSize(kWidth, kHeight));
    planview::PlanScreen screen(canvas, house.plugins.PlanPainters(house.app));
    house.View(screen, zoomed);
    for (auto _ : state) {
        house.Draw(screen);
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
}

void BM_WholeHouseRedraw(benchmark::State& state) {
    WholeHouseRedraw(state, false);
}

void BM_WholeHouseRedrawZoomedTenth(benchmark::State& state) {
    WholeHouseRedraw(state, true);
}

void WholeHouseSamePrimitives(benchmark::State& state, bool zoomed) {
    WholeHouse& house = House();
    bench_support::CaptureDevice capture(QSize(kWidth, kHeight));
    capture.keepTexts = true;
    capture.keepClips = true;
    platform::Canvas canvas(capture);
    planview::PlanScreen screen(canvas, house.plugins.PlanPainters(house.app));
    house.View(screen, zoomed);
    house.Draw(screen);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        capture.Replay(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    size_t clipChanges = 0;
    for (const bench_support::CaptureDevice::Call& call : capture.calls)
        clipChanges += call.clip || call.unclip;
    state.counters["primitives"] = double(capture.calls.size());
    state.counters["clip_changes"] = double(clipChanges);
}

void BM_WholeHouseSamePrimitivesQPainter(benchmark::State& state) {
    WholeHouseSamePrimitives(state, false);
}

// The zoomed view's peer: what its own primitives cost straight, its rooms' fills covering the screen.
void BM_WholeHouseZoomedSamePrimitivesQPainter(benchmark::State& state) {
    WholeHouseSamePrimitives(state, true);
}

BENCHMARK(BM_WholeHouseRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeHouseSamePrimitivesQPainter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeHouseRedrawZoomedTenth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeHouseZoomedSamePrimitivesQPainter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawZumenThreeFloors)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamePrimitivesStraightQPainter)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithApplication<QGuiApplication>(argc, argv);
}
