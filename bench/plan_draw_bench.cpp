// A floor of 2,000 mixed elements drawn through the plan view's passes (floor 2: the floor below
// faint, then this floor) onto a 1920x1080 picture, beside the same primitives captured once from the
// canvas device and drawn straight with QPainter: the cost of the element drawing over the raster
// work it asks for. The subsystem painters draw nothing here, so fittings, stairs, columns, fixture
// bodies, lines and dimensions add only their colour rules; its rooms have no records and are not painted.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <random>
#include <vector>

#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/plan.h"
#include "model/records/kabe_types.h"
#include "plan_bench_setup.h"
#include "planview/draw_element.h"
#include "planview/layer_passes.h"
#include "planview/layer_walk.h"
#include "planview/plan_painters.h"
#include "planview/same_kind_passes.h"
#include "platform/canvas_painter.h"
#include "primitive_capture.h"

namespace {

using model::Point;

// One fixed plan is drawn by the same sequence of passes in both benchmarks. The first sends the
// passes to an ImageCanvas in every round, so it times the walks over the layers, the element
// drawing and the raster work together. The second runs them once into a CaptureDevice before its
// loop and times only the replay of what was captured. The two figures can be compared only while
// both canvases get the same SetUp and the same plan, so a change to either has to reach both
// sides.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr double kZoom = 27;

using bench_support::Add;
using bench_support::EnsureApp;

// Floors 1 and 2 spread over the view: per floor 450 wall lines, 150 rooms, 100 fittings, 100
// fixtures, 30 stairs, 20 lines and dimensions; 300 exterior areas. 2,000 elements in all.
model::Plan& Floor() {
    // Built on the first call and shared by both benchmarks from then on, so neither can draw a
    // different plan.
    static model::Plan plan = [] {
        model::Plan p;
        p.BukkenData.Noki1 = 2900;
        p.BukkenData.Noki2 = 5700;
        // The fixed seed gives the same plan in every run. All positions and lengths come from
        // this one generator, so adding or moving a draw changes every element made after it.
        std::mt19937 rng(19);
        // Start points lie anywhere in the view, 51840 by 29160 plan units at 27 units to a pixel.
        // Lengths of 900 to 5400 are about 33 to 200 pixels, and an element that starts near the
        // right or bottom edge can run out of the view.
        std::uniform_int_distribution<int32_t> x(0, kWidth * 27), y(0, kHeight * 27), len(900, 5400);
        const int16_t types[] = {model::KabeTypeWall,      model::KabeTypeWall,  model::KabeTypeWall,
                                 model::KabeTypeTesuri,    model::KabeTypeSiyou, model::KabeTypeSagarikabe,
                                 model::KabeTypeKudaHasira};
        for (model::FloorIndex floor : {model::kFloor1, model::kFloor2}) {
            for (int i = 0; i < 450; ++i) {
                // Inside braces the two draws happen left to right, x before y. As arguments of an
                // ordinary call their order would be left to the compiler.
                const Point a{x(rng), y(rng)};
                // Odd walls run along x, even ones along y.
                const Point b = i % 2 ? Point{a.x + len(rng), a.y} : Point{a.x, a.y + len(rng)};
                const auto e = Add(p, model::KaiToGaisyuLayer(floor), model::KindKabe, {a, b}, 0);
                const auto r = model::NewKabeRecord(p);
                p.records.KabeRecords[r].Type = types[i % 7];
                p.records.KabeRecords[r].Height = i % 3 ? 0 : 2400;
                // KabeType finds the record through this index, so it has to be set before the
                // plan is drawn.
                p.elements.At(e).KindIndex = r;
            }
            for (int i = 0; i < 150; ++i) {
                const Point a{x(rng), y(rng)};
                const int32_t w = len(rng), h = len(rng);
                Add(p, model::KaiToRoomLayer(floor), model::KindRoom,
                    {a, {a.x + w, a.y}, {a.x + w, a.y + h}, {a.x, a.y + h}}, int16_t(i % 5 ? 1 : 0x81));
            }
            for (int i = 0; i < 100; ++i) {
                const Point a{x(rng), y(rng)};
                Add(p, model::KaiToTateguLayer(floor), model::KindTategu, {a, {a.x + 1800, a.y}}, 0);
                Add(p, model::KaiToRoomLayer(floor), model::KindBihin, {a, {a.x + 900, a.y}}, 15);
            }
            for (int i = 0; i < 30; ++i) Add(p, model::KaiToRoomLayer(floor), model::KindKaidan, {{0, 0}}, 0);
            for (int i = 0; i < 20; ++i)
                Add(p, model::KaiToRoomLayer(floor), i % 2 ? model::KindLine : model::KindSunpou,
                    {{0, 0}, {9, 9}}, 0);
        }
        for (int i = 0; i < 300; ++i) {
            const Point a{x(rng), y(rng)};
            const int32_t w = len(rng), h = len(rng);
            const auto e =
                Add(p, model::LayerGaikou, model::KindGaikouArea,
                    {a, {a.x + w, a.y}, {a.x + w / 2, a.y + h}, {a.x, a.y + h / 2}}, int16_t(i % 3));
            // Every tenth area, 30 in all, is selected. The flag is added with |= because Add has
            // already put the kind code in Flags, and a plain assignment would wipe it out.
            if (i % 10 == 0) p.elements.At(e).Flags |= model::FlagSelected;
        }
        return p;
    }();
    return plan;
}

// Every call walks the whole layer and asks wanted about each element, so a layer that several
// passes use is walked once for each of them, even where a pass draws few elements or none.
void WalkDraw(planview::DrawContext& ctx, const model::Plan& plan, model::LayerIndex layer, auto&& wanted) {
    planview::WalkForward(plan, plan.elements.LayerHeads[layer].Head, [&](model::ElementIndex e) {
        if (wanted(plan.elements.At(e))) planview::DrawElement(ctx, plan, e, planview::GroupDraw::Alone);
    });
}

// Only for elements of KindKabe: for another kind KindIndex does not refer to KabeRecords. The
// callers therefore test the kind first and rely on && to stop there.
int16_t KabeType(const model::Plan& plan, const model::PlanElement& e) {
    return plan.records.KabeRecords[e.KindIndex].Type;
}

// The plan view's passes of floor 2 as far as they are built: the floor below faint, then this one.
void DrawPlanView(planview::DrawContext& ctx, const model::Plan& plan) {
    // The order of the passes is the stacking order: with CopyPen, what is drawn later covers what
    // lies under it. The line style is set again between passes, so that a pass need not depend on
    // what the one before left behind.
    platform::Canvas& c = ctx.target;
    const auto any = [](const model::PlanElement&) { return true; };
    const auto walls = [](const model::PlanElement& e) { return e.Kind() == model::KindKabe; };
    const auto columnsAndHandrails = [&](const model::PlanElement& e) {
        return e.Kind() == model::KindKabe &&
               (model::IsHasiraKind(KabeType(plan, e), model::HasiraQuery::AllColumns) ||
                KabeType(plan, e) == model::KabeTypeTesuri);
    };
    c.SetDrawMode(platform::RasterOp::CopyPen);
    c.SetDrawStyle(platform::LineStyle::Solid);
    // Floor 1, faint.
    c.SetDrawStyle(platform::LineStyle::Dot);
    // The exterior areas belong to no floor and are drawn this once, beneath everything else.
    planview::DrawGaikou(ctx, plan);
    planview::DrawLayerRooms(ctx, plan, model::LayerRoom1);
    WalkDraw(ctx, plan, model::LayerRoom1,
             [](const model::PlanElement& e) { return e.Kind() == model::KindKaidan; });
    c.SetDrawStyle(platform::LineStyle::Dot);
    WalkDraw(ctx, plan, model::LayerGaisyu1, walls);
    c.SetForeColor(platform::Rgb(200, 200, 200));
    c.SetDrawStyle(platform::LineStyle::Dot);
    WalkDraw(ctx, plan, model::LayerTategu1, any);
    c.SetDrawStyle(platform::LineStyle::Solid);
    // Columns and handrails were already drawn dotted with the walls; this second walk of the
    // layer puts them on top in solid lines.
    WalkDraw(ctx, plan, model::LayerGaisyu1, columnsAndHandrails);
    c.SetDrawStyle(platform::LineStyle::Dot);
    planview::DrawLayerBihin(ctx, plan, model::LayerRoom1);
    c.SetDrawStyle(platform::LineStyle::Solid);
    // Floor 2.
    planview::DrawLayerRooms(ctx, plan, model::LayerRoom2);
    WalkDraw(ctx, plan, model::LayerGaisyu2,
             [](const model::PlanElement& e) { return e.Kind() == model::KindKabe && e.SubType == 0; });
    // Handrails passed the test of the walk before as well, so they are drawn twice, the second
    // time above all the walls.
    WalkDraw(ctx, plan, model::LayerGaisyu2, [&](const model::PlanElement& e) {
        return e.Kind() == model::KindKabe && e.SubType == 0 && KabeType(plan, e) == model::KabeTypeTesuri;
    });
    // Floor() adds no element of this kind, so this pass costs the walk of the room layer and
    // draws nothing.
    WalkDraw(ctx, plan, model::LayerRoom2,
             [](const model::PlanElement& e) { return e.Kind() == model::KindKabeatu; });
    c.SetForeColor(0);
    // The fittings are walked twice, first with the flag on and then with it off. It must be off
    // again at the end, because the context is reused for the next round.
    ctx.TateguWhitePass = true;
    WalkDraw(ctx, plan, model::LayerTategu2, any);
    ctx.TateguWhitePass = false;
    WalkDraw(ctx, plan, model::LayerTategu2, any);
    WalkDraw(ctx, plan, model::LayerRoom2,
             [](const model::PlanElement& e) { return e.Kind() == model::KindKaidan; });
    planview::DrawLayerBihin(ctx, plan, model::LayerRoom2);
    c.SetDrawStyle(platform::LineStyle::Solid);
    // Lines with bit 0x20 in SubType are left out, while dimensions pass whatever theirs is. The
    // lines made here have SubType 0, so all of them are drawn.
    WalkDraw(ctx, plan, model::LayerRoom2, [](const model::PlanElement& e) {
        return (e.Kind() == model::KindLine && (e.SubType & 0x20) == 0) || e.Kind() == model::KindSunpou;
    });
}

void SetUp(platform::Canvas& c) {
    c.SetBorderStyle(platform::BorderStyle::None);
    // Maps 51840 by 29160 plan units onto the picture, so that a 1800 unit fitting spans about 67
    // pixels.
    c.Scale(0, 0, float(kWidth * kZoom), float(kHeight * kZoom));
}

void BM_PlanPassesThroughElementDrawing(benchmark::State& state) {
    EnsureApp();
    platform::ImageCanvas canvas(QSize(kWidth, kHeight));
    SetUp(canvas);
    planview::NoPainters painters;
    planview::DrawContext ctx(canvas, painters);
    for (auto _ : state) {
        DrawPlanView(ctx, Floor());
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
}

void BM_SamePrimitivesStraightQPainter(benchmark::State& state) {
    EnsureApp();
    bench_support::CaptureDevice capture(QSize(kWidth, kHeight));
    platform::Canvas canvas(capture);
    SetUp(canvas);
    planview::NoPainters painters;
    planview::DrawContext ctx(canvas, painters);
    // The passes run once, outside the loop, so no element drawing enters the timing.
    DrawPlanView(ctx, Floor());
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::white);
    for (auto _ : state) {
        capture.Replay(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    // The number of captured calls in one drawing, not a sum over the rounds.
    state.counters["primitives"] = double(capture.calls.size());
}

BENCHMARK(BM_PlanPassesThroughElementDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamePrimitivesStraightQPainter)->Unit(benchmark::kMillisecond);

}  // namespace

// Defines main, so it stands outside the namespace and may appear only once in a program.
BENCHMARK_MAIN();
