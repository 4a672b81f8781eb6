// The full redraw of the plan screen (background, grid, frame and the plan view's passes of floor 2,
// with floor 1 faint beneath) of a three-floor plan with 2,000 elements per floor on a 1920x1080
// canvas, beside the same primitives captured once from the canvas device and drawn straight with
// QPainter. The subsystem painters draw nothing here, so fittings, stairs, fixtures, lines and
// dimensions add only their colour rules.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <random>
#include <vector>

#include "model/element_store.h"
#include "model/env_settings.h"
#include "model/floor_levels.h"
#include "model/grid_pitch.h"
#include "model/plan.h"
#include "model/records/kabe_types.h"
#include "model/records/kind_records.h"
#include "plan_bench_setup.h"
#include "planview/plan_painters.h"
#include "planview/plan_redraw.h"
#include "planview/plan_screen.h"
#include "platform/canvas_painter.h"
#include "primitive_capture.h"

namespace {

using model::Point;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr double kZoom = 27;

using bench_support::Add;
using bench_support::EnsureApp;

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
    EnsureApp();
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
    EnsureApp();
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

BENCHMARK(BM_DrawZumenThreeFloors)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamePrimitivesStraightQPainter)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
