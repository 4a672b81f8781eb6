// The three thick-wall passes of a floor redraw (joints made, joints filled, openings cut) over 100
// marks and 500 fittings at zoom 27 on a 1920x1080 picture, beside the same fills and strokes replayed
// straight by QPainter in the same run.
#include <benchmark/benchmark.h>

#include <QImage>

#include "elements/walls/kabeatu_draw.h"
#include "elements/walls/walls_run.h"
#include "model/records/kind_records.h"
#include "plan_bench_setup.h"
#include "planview/draw_context.h"
#include "planview/plan_painters.h"
#include "platform/canvas_painter.h"
#include "primitive_capture.h"

namespace {

constexpr int kWallsBenchWidth = 1920;
constexpr int kWallsBenchHeight = 1080;
constexpr double kWallsBenchZoom = 27;
constexpr int32_t kSquareSide = 3640;
constexpr int32_t kFittingLength = 600;
// A pitch of 700 leaves 100 between fittings of 600. The fifth starts at 2900 and ends at 3500,
// inside the side of 3640; a longer pitch or a sixth fitting would run past the corner.
constexpr int32_t kFittingPitch = 700;
constexpr int kFittingsPerMark = 5;
constexpr platform::Color kMarkBlack = 0;

// 25 rooms' worth of marks, four to a square on a 5 x 5 grid, 240 and 360 thick by turns, meeting in
// two-wall joints at every corner; five fittings along each mark.
model::Plan MarkedFloor() {
    model::Plan plan;
    const model::LayerIndex rooms{1};
    const model::LayerIndex fittingLayer{4};
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 5; ++col) {
            // The last square reaches x = 44840 and y = 27240, within the 51840 x 29160 that the
            // canvas covers at this zoom, so the whole floor is on the picture.
            const model::Point o{2000 + col * 9800, 2000 + row * 5400};
            const model::Point c[4] = {o,
                                       {o.x + kSquareSide, o.y},
                                       {o.x + kSquareSide, o.y + kSquareSide},
                                       {o.x, o.y + kSquareSide}};
            for (int side = 0; side < 4; ++side) {
                const model::Point a = c[side];
                const model::Point b = c[(side + 1) % 4];
                // Neighbouring sides differ by one in the sum, and so do sides 3 and 0, so each
                // corner joins a 240 mark to a 360 one.
                const int16_t thickness = static_cast<int16_t>((row + col + side) % 2 == 0 ? 240 : 360);
                bench_support::Add(plan, rooms, model::KindKabeatu, {a, b}, thickness);
                // The unit step along the side. Side 2 runs right to left, so dx is -1 and dy 0,
                // and its first fitting goes from 100 to 600 further on, measured back from the
                // right-hand corner.
                const int32_t dx = b.x > a.x ? 1 : b.x < a.x ? -1 : 0;
                const int32_t dy = b.y > a.y ? 1 : b.y < a.y ? -1 : 0;
                for (int k = 0; k < kFittingsPerMark; ++k) {
                    const int32_t from = 100 + k * kFittingPitch;
                    const model::Point p{a.x + dx * from, a.y + dy * from};
                    const model::Point q{p.x + dx * kFittingLength, p.y + dy * kFittingLength};
                    const model::ElementIndex f =
                        bench_support::Add(plan, fittingLayer, model::KindTategu, {p, q}, 0);
                    plan.elements.At(f).KindIndex = model::NewTateguRecord(plan);
                }
            }
        }
    }
    return plan;
}

// Both benchmarks set up their canvas here, so the captured primitives have the same scale as the
// ones drawn directly: 27 plan units to a pixel.
void SetUpWallsCanvas(platform::Canvas& c) {
    c.SetBorderStyle(platform::BorderStyle::None);
    c.Scale(0, 0, float(kWallsBenchWidth * kWallsBenchZoom), float(kWallsBenchHeight * kWallsBenchZoom));
}

// The order matters: the filling step is given no plan and works from the joints the first step
// left in the run, and the openings are cut last because a later fill would cover them.
void DrawPasses(walls::WallsRun& run, planview::DrawContext& ctx, const model::Plan& plan) {
    walls::MakeKabeatuJoints(run, ctx, plan, model::kFloor1);
    walls::DrawKabeatuJoints(run, ctx, kMarkBlack);
    walls::DrawKabeatuOpenings(run, ctx, plan, model::kFloor1);
}

// Canvas, context and run are made once and used again in each pass, so their set-up is not timed.
// The picture is not cleared between passes; each one paints over the last.
void BM_KabeatuPasses(benchmark::State& state) {
    bench_support::EnsureApp();
    const model::Plan plan = MarkedFloor();
    platform::ImageCanvas canvas(QSize(kWallsBenchWidth, kWallsBenchHeight));
    SetUpWallsCanvas(canvas);
    planview::NoPainters none;
    planview::DrawContext ctx(canvas, none);
    walls::WallsRun run;
    for (auto _ : state) {
        DrawPasses(run, ctx, plan);
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
    state.counters["joints"] = double(run.KabeatuJoints.size());
}

void BM_SameQuadsStraightQPainter(benchmark::State& state) {
    bench_support::EnsureApp();
    const model::Plan plan = MarkedFloor();
    bench_support::CaptureDevice capture(QSize(kWallsBenchWidth, kWallsBenchHeight));
    platform::Canvas canvas(capture);
    SetUpWallsCanvas(canvas);
    planview::NoPainters none;
    planview::DrawContext ctx(canvas, none);
    walls::WallsRun run;
    // The passes run once, untimed, into the capture device. The loop then replays only the
    // recorded calls, so finding joints and openings costs nothing here.
    DrawPasses(run, ctx, plan);
    QImage image(kWallsBenchWidth, kWallsBenchHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (auto _ : state) {
        capture.Replay(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["primitives"] = double(capture.calls.size());
}

BENCHMARK(BM_KabeatuPasses)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SameQuadsStraightQPainter)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
