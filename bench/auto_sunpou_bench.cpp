// The automatic dimension chains of a floor of 2,000 room corners on a 1920x1080 picture, beside the
// same strokes, fills and texts replayed straight by QPainter in the same run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <vector>

#include "elements/annotations/auto_sunpou.h"
#include "plan_bench_setup.h"
#include "planview/draw_context.h"
#include "planview/plan_painters.h"
#include "platform/canvas_painter.h"
#include "primitive_capture.h"

namespace {

// Draws the outer dimension chains of a synthetic floor in two ways. Floor builds the plan, and
// SetUp gives both canvases the same scale so that both runs produce the same geometry. The first
// benchmark calls DrawOuterSunpou on an image canvas in the timed loop. The second calls it once
// on a TextCapture, outside the timing, and then times only the replay of the captured calls into
// a QImage.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr double kZoom = 60;
constexpr int kRooms = 500;  // four corners each

// Rooms of 900 x 600 on a 25 x 20 grid with 37 mm between them, so that no two corners coincide.
model::Plan Floor() {
    model::Plan plan;
    plan.grid.GridModule = 910;
    for (int i = 0; i < kRooms; ++i) {
        // The remainder gives the column and the quotient the row: i = 26 is column 1, row 1, at
        // (2937, 2637), and the last room, i = 499, starts at (24488, 14103).
        const int32_t x = 2000 + (i % 25) * 937, y = 2000 + (i / 25) * 637;
        bench_support::Add(plan, model::LayerIndex{1}, model::KindRoom,
                           {{x, y}, {x + 900, y}, {x + 900, y + 600}, {x, y + 600}}, 0);
    }
    return plan;
}

void SetUp(platform::Canvas& c) {
    c.SetBorderStyle(platform::BorderStyle::None);
    // The scale spans 115,200 by 64,800 units, which is 60 units to a pixel. The benchmarks put
    // the same kZoom into the draw context, and the two have to agree.
    c.Scale(0, 0, float(kWidth * kZoom), float(kHeight * kZoom));
}

// Keeps the strokes and fills through the shared capture and the texts beside them.
class TextCapture final : public platform::CanvasDevice {
  public:
    explicit TextCapture(QSize size) : shapes(size) {}
    platform::DeviceKind Kind() const override { return shapes.Kind(); }
    QSize PixelSize() const override { return shapes.PixelSize(); }
    QPointF Dpi() const override { return shapes.Dpi(); }
    void StrokePath(const QPainterPath& path, const platform::Pen& pen, float limit,
                    platform::RasterOp op) override {
        shapes.StrokePath(path, pen, limit, op);
    }
    void FillPath(const QPainterPath& path, const platform::Brush& brush, platform::BkMode mode,
                  platform::Color back, platform::RasterOp op) override {
        shapes.FillPath(path, brush, mode, back, op);
    }
    void DrawText(const platform::TextRun& run, platform::RasterOp) override {
        // Escapement counts tenths of a degree, so 900 is stored as 90.0.
        texts.push_back({run.qfont, QPointF(run.reference.x, run.reference.y), run.font.escapement / 10.0,
                         QString::fromStdString(run.text)});
    }
    void DrawImage(const platform::ImageBlit&) override {}
    void SetClip(const std::optional<QPainterPath>&) override {}
    void Clear(platform::Color colour) override { shapes.Clear(colour); }

    void Replay(QImage& image) const {
        shapes.Replay(image);
        QPainter p(&image);
        for (const Text& t : texts) {
            p.save();
            p.setFont(t.font);
            p.translate(t.at);
            // Escapement turns counterclockwise and QPainter turns clockwise, hence the minus
            // sign.
            p.rotate(-t.degrees);
            // QPainter places text by its baseline; moving down by the ascent puts the top of the
            // text at the stored reference point.
            p.drawText(QPointF(0, QFontMetricsF(t.font).ascent()), t.text);
            p.restore();
        }
    }

    struct Text {
        QFont font;
        QPointF at;
        double degrees;
        QString text;
    };
    bench_support::CaptureDevice shapes;
    std::vector<Text> texts;
};

void BM_OuterSunpou(benchmark::State& state) {
    bench_support::EnsureApp();
    const model::Plan plan = Floor();
    platform::ImageCanvas canvas(QSize(kWidth, kHeight));
    SetUp(canvas);
    planview::NoPainters none;
    planview::DrawContext ctx(canvas, none);
    ctx.ZoomX = ctx.ZoomY = kZoom;
    for (auto _ : state) {
        annotations::DrawOuterSunpou(ctx, plan, model::kFloor1, {1, false, 910});
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
}

void BM_SamePrimitivesStraightQPainter(benchmark::State& state) {
    bench_support::EnsureApp();
    const model::Plan plan = Floor();
    TextCapture capture(QSize(kWidth, kHeight));
    platform::Canvas canvas(capture);
    SetUp(canvas);
    planview::NoPainters none;
    planview::DrawContext ctx(canvas, none);
    ctx.ZoomX = ctx.ZoomY = kZoom;
    // This single drawing fills the capture before timing starts, so the loop below holds no
    // layout work.
    annotations::DrawOuterSunpou(ctx, plan, model::kFloor1, {1, false, 910});
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (auto _ : state) {
        capture.Replay(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["primitives"] = double(capture.shapes.calls.size() + capture.texts.size());
}

BENCHMARK(BM_OuterSunpou)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamePrimitivesStraightQPainter)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
