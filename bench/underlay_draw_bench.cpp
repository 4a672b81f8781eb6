// The underlay view drawn at the fit level: a 7000 x 5000-pixel picture on a 1920 x 1080 view with its
// grid, axes and mark, beside a bare QPainter::drawImage of the same rectangle with the same smooth
// scaling the canvas's picture stretch asks for, in one run.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "platform/canvas_painter.h"
#include "qt_bench_main.h"
#include "underlay/shitae_draw.h"
#include "underlay/shitae_state.h"

namespace {

constexpr int kViewWidth = 1920;
constexpr int kViewHeight = 1080;

QImage Picture() {
    QImage image(7000, 5000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) row[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
    }
    return image;
}

// The view as the fit leaves it for this picture: the largest level (6), centred on the picture.
underlay::ShitaeState FittedState() {
    underlay::ShitaeState s;
    s.image = Picture();
    const double factor = std::pow(1.25, underlay::kMaxZoomLevel);
    underlay::ShitaeViewState& v = s.view;
    v.zoomLevel = underlay::kMaxZoomLevel;
    v.zoomFactorX = v.zoomFactorY = factor;
    v.viewWidth = kViewWidth * underlay::kUnitsPerPixel * factor;
    v.viewHeight = kViewHeight * underlay::kUnitsPerPixel * factor;
    v.viewLeft = underlay::ImageWidthUnits(s.image) / 2 - v.viewWidth / 2;
    v.viewTop = underlay::ImageHeightUnits(s.image) / 2 - v.viewHeight / 2;
    return s;
}

void BM_DrawShitae(benchmark::State& state) {
    const underlay::ShitaeState s = FittedState();
    platform::ImageCanvas canvas(QSize(kViewWidth, kViewHeight));
    for (auto _ : state) {
        underlay::DrawShitaeView(canvas, s);
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
}

// The picture stretched through the canvas alone, without the grid: where the view's time goes.
void BM_CanvasPictureOnly(benchmark::State& state) {
    const underlay::ShitaeState s = FittedState();
    const underlay::ShitaeViewState& v = s.view;
    platform::ImageCanvas canvas(QSize(kViewWidth, kViewHeight));
    canvas.SetScaleLeft(static_cast<float>(v.viewLeft));
    canvas.SetScaleTop(static_cast<float>(v.viewTop));
    canvas.SetScaleWidth(static_cast<float>(v.viewWidth));
    canvas.SetScaleHeight(static_cast<float>(v.viewHeight));
    for (auto _ : state) {
        canvas.Cls();
        canvas.PaintPicture(s.image, 0, 0, underlay::ImageWidthUnits(s.image),
                            underlay::ImageHeightUnits(s.image));
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
}

void BM_QPainterDrawImage(benchmark::State& state) {
    const underlay::ShitaeState s = FittedState();
    const underlay::ShitaeViewState& v = s.view;
    QImage target(kViewWidth, kViewHeight, QImage::Format_RGB32);
    const double scale = kViewWidth / v.viewWidth;
    const QRectF rect((0 - v.viewLeft) * scale, (0 - v.viewTop) * scale,
                      underlay::ImageWidthUnits(s.image) * scale,
                      underlay::ImageHeightUnits(s.image) * scale);
    for (auto _ : state) {
        target.fill(Qt::white);
        QPainter p(&target);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect, s.image);
        p.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

BENCHMARK(BM_DrawShitae)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasPictureOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterDrawImage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithApplication<QGuiApplication>(argc, argv);
}
