// The placement preview of a fixture whose symbol holds a 512 x 512 picture turned 37.5 degrees: the
// symbol drawn in exclusive-or mode on a 1920x1080 picture at zoom 27, removed where it was and shown
// one pixel on as every pointer move does, and drawn once at a new place, beside one turned QPainter
// drawImage of the same picture to the same size in the same run (a move of it would draw it twice).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <cmath>
#include <numbers>

#include "model/plan.h"
#include "model/sheet_layer_slots.h"
#include "plan_bench_setup.h"
#include "planview/draw_context.h"
#include "planview/part_symbol.h"
#include "planview/plan_painters.h"
#include "platform/canvas_painter.h"
#include "sheet/engine/sheet_images.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr double kZoom = 27;
constexpr int kPixels = 512;
// The picture covers 4 m of plan: about 148 pixels at zoom 27, as a large fixture shows.
constexpr int32_t kSymbolSize = 4000;
constexpr double kDegrees = 37.5;

QImage Picture() {
    QImage image(kPixels, kPixels, QImage::Format_RGB32);
    for (int y = 0; y < kPixels; ++y)
        for (int x = 0; x < kPixels; ++x)
            image.setPixel(x, y, qRgb(x / 2, y / 2, ((x / 32 + y / 32) % 2) * 255));
    return image;
}

struct Preview {
    Preview() : canvas(QSize(kWidth, kHeight)), ctx(canvas, painters) {
        bench_support::EnsureApp();
        canvas.SetBorderStyle(platform::BorderStyle::None);
        canvas.Scale(0, 0, float(kWidth * kZoom), float(kHeight * kZoom));
        layer = model::NewSheetLayer(plan.sheet, ":b1");
        model::SetCurSheetLayer(plan.sheet, layer);
        sheet::AddSheetImage(plan.sheet, {}, {0, 0}, kSymbolSize, kSymbolSize, "", picture);
        model::SetCurSheetLayer(plan.sheet, model::kNoSheetLayer);
        const double a = kDegrees * std::numbers::pi / 180;
        at.cos = std::cos(a);
        at.sin = std::sin(a);
        at.tx = kWidth / 2 * int32_t(kZoom);
        at.ty = kHeight / 2 * int32_t(kZoom);
        canvas.SetDrawMode(platform::RasterOp::XorPen);
    }

    QImage picture = Picture();
    model::Plan plan;
    model::SheetLayerIndex layer = model::kNoSheetLayer;
    planview::SymbolPlacement at;
    platform::ImageCanvas canvas;
    planview::NoPainters painters;
    planview::DrawContext ctx;
};

// One pointer move: the symbol taken away where it was (the same turn again) and shown one pixel on.
void BM_SymbolPreviewMove(benchmark::State& state) {
    Preview p;
    planview::DrawBuhinSymbol(p.ctx, p.plan.sheet, p.layer, p.at, 0xFF0000, sheet::PolygonPen::Own);
    for (auto _ : state) {
        planview::DrawBuhinSymbol(p.ctx, p.plan.sheet, p.layer, p.at, 0xFF0000, sheet::PolygonPen::Own);
        p.at.tx += int32_t(kZoom);
        planview::DrawBuhinSymbol(p.ctx, p.plan.sheet, p.layer, p.at, 0xFF0000, sheet::PolygonPen::Own);
        if (p.at.tx > kWidth * 3 / 4 * int32_t(kZoom)) p.at.tx = kWidth / 4 * int32_t(kZoom);
    }
    benchmark::DoNotOptimize(p.canvas.Image().constBits());
}
BENCHMARK(BM_SymbolPreviewMove)->Unit(benchmark::kMicrosecond);

// One draw at a place other than the last: the picture turned anew every time.
void BM_SymbolDrawOnce(benchmark::State& state) {
    Preview p;
    int32_t step = 0;
    for (auto _ : state) {
        p.at.tx += (step++ % 2 != 0 ? 1 : -1) * int32_t(kZoom);
        planview::DrawBuhinSymbol(p.ctx, p.plan.sheet, p.layer, p.at, 0xFF0000, sheet::PolygonPen::Own);
    }
    benchmark::DoNotOptimize(p.canvas.Image().constBits());
}
BENCHMARK(BM_SymbolDrawOnce)->Unit(benchmark::kMicrosecond);

// The peer: the same picture turned and scaled onto the same place in one call.
void BM_QPainterTurnedImage(benchmark::State& state) {
    bench_support::EnsureApp();
    const QImage picture = Picture();
    QImage target(kWidth, kHeight, QImage::Format_RGB32);
    target.fill(Qt::white);
    const double scale = kSymbolSize / kZoom / kPixels;
    QTransform t;
    t.translate(kWidth / 2.0, kHeight / 2.0);
    t.rotate(kDegrees);
    t.scale(scale, scale);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setTransform(t);
        painter.drawImage(QPointF(0, 0), picture);
    }
    benchmark::DoNotOptimize(target.constBits());
}
BENCHMARK(BM_QPainterTurnedImage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
