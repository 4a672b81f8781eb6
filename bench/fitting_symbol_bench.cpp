// 2,000 fittings of every type, variant and side at zoom 27 on a 1920x1080 picture, the white pass
// first as the plan redraw does, beside the same strokes and fills replayed straight by QPainter in
// the same run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <vector>

#include "elements/fittings/fitting_painters.h"
#include "plan_bench_setup.h"
#include "planview/draw_context.h"
#include "planview/plan_painters.h"
#include "platform/canvas_painter.h"
#include "primitive_capture.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// Plan units per pixel: the picture spans 1920 * 27 = 51,840 by 1080 * 27 = 29,160 units, so a
// fitting of 1,820 units is about 67 pixels long.
constexpr double kZoom = 27;
constexpr int kFittings = 2000;

// Every type with variants 1 to 8 and all four sides in turn, 1,820 mm long, on a 50 x 40 grid,
// every other one upright.
std::vector<planview::TateguSymbol> Fittings() {
    std::vector<planview::TateguSymbol> out;
    // 51,840 / 50 gives 1,036 after truncation and 29,160 / 40 gives 729, both less than a
    // fitting's 1,820, so neighbours overlap.
    const int32_t cellW = static_cast<int32_t>(kWidth * kZoom / 50);
    const int32_t cellH = static_cast<int32_t>(kHeight * kZoom / 40);
    for (int i = 0; i < kFittings; ++i) {
        planview::TateguSymbol s;
        // The index is read as mixed digits, type fastest: 16 types, 8 leaf counts, 4 sides, then
        // two option bits. Number 1,999 gets type 15, leaves 5, side 3 and options 34. All types,
        // leaf counts and sides are met in the first 512.
        s.type = static_cast<int16_t>(i % 16);
        s.leaves = static_cast<int16_t>(i / 16 % 8 + 1);
        s.side = static_cast<int16_t>(i / 128 % 4);
        s.options = static_cast<int16_t>((i / 512 % 2) * 2 + (i / 1024 % 2) * 32);
        s.p1 = {(i % 50) * cellW + cellW / 4, (i / 50) * cellH + cellH / 2};
        // The index and its type have the same parity, so even types lie along x and odd types
        // stand upright.
        s.p2 = i % 2 == 0 ? model::Point{s.p1.x + 1820, s.p1.y} : model::Point{s.p1.x, s.p1.y + 1820};
        out.push_back(s);
    }
    return out;
}

void SetUp(platform::Canvas& c) {
    c.SetBorderStyle(platform::BorderStyle::None);
    c.Scale(0, 0, float(kWidth * kZoom), float(kHeight * kZoom));
}

void DrawAll(planview::DrawContext& ctx, planview::PlanPainters& painters,
             const std::vector<planview::TateguSymbol>& fittings) {
    // Two full sweeps, not two passes per fitting: what is drawn with the flag set lies under what
    // is drawn with it clear, even where neighbours overlap.
    for (const bool white : {true, false}) {
        ctx.TateguWhitePass = white;
        for (const planview::TateguSymbol& s : fittings) painters.DrawTateguSymbol(ctx, s, 0);
    }
    ctx.TateguWhitePass = false;
}

void BM_FittingSymbols(benchmark::State& state) {
    bench_support::EnsureApp();
    const auto fittings = Fittings();
    platform::ImageCanvas canvas(QSize(kWidth, kHeight));
    SetUp(canvas);
    planview::NoPainters none;
    fittings::FittingPainters painters(none);
    planview::DrawContext ctx(canvas, painters);
    for (auto _ : state) {
        DrawAll(ctx, painters, fittings);
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
}

// The painters run once, into the capture device, before the timing. The loop then measures the
// replay alone, without the painters' own arithmetic. The same SetUp gives both benchmarks the
// same scale, so their coordinates agree.
void BM_SamePrimitivesStraightQPainter(benchmark::State& state) {
    bench_support::EnsureApp();
    const auto fittings = Fittings();
    bench_support::CaptureDevice capture(QSize(kWidth, kHeight));
    platform::Canvas canvas(capture);
    SetUp(canvas);
    planview::NoPainters none;
    fittings::FittingPainters painters(none);
    planview::DrawContext ctx(canvas, painters);
    DrawAll(ctx, painters, fittings);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (auto _ : state) {
        capture.Replay(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["primitives"] = double(capture.calls.size());
}

BENCHMARK(BM_FittingSymbols)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamePrimitivesStraightQPainter)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
