// 50 stairs along their walking lines (L, U, winders, cuts) at zoom 27 on a 1920x1080 picture, beside
// the same lines replayed straight by QPainter under the same clips in the same run: once with the clip
// set where our drawing changes it (the peer to compare with), once with it set before every line.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QLine>
#include <QPainter>
#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "elements/stairs/kaidan_draw.h"
#include "model/element_chain.h"
#include "model/records/kind_records.h"
#include "model/records/stairs_step_records.h"
#include "plan_bench_setup.h"
#include "planview/draw_context.h"
#include "planview/plan_painters.h"
#include "platform/canvas_painter.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// Plan units per pixel: SetUp spreads 1920 * 27 = 51840 by 1080 * 27 = 29160 units over the
// picture.
constexpr double kZoom = 27;
constexpr int kStairs = 50;

// Straight, L, U and winder stairs in turn on a 10 x 5 grid, every third with a cut.
model::Plan StairsPlan() {
    model::Plan plan;
    plan.grid.GridModule = 910;
    // A cell is 5184 x 5832 units. Stair 23 falls in column 3, row 2 and starts at (16152, 12264).
    // The longest run ends 600 + 3640 = 4240 units into its cell, so neighbouring walking lines do
    // not meet.
    const int32_t cellW = static_cast<int32_t>(kWidth * kZoom / 10);
    const int32_t cellH = static_cast<int32_t>(kHeight * kZoom / 5);
    for (int i = 0; i < kStairs; ++i) {
        const model::Point o{(i % 10) * cellW + 600, (i / 10) * cellH + 600};
        std::vector<model::Point> line;
        switch (i % 4) {
            case 0:
                line = {o, {o.x + 3640, o.y}};
                break;
            // Both cases take the same L line; case 3 becomes the winder through StepPairs further
            // down.
            case 1:
            case 3:
                line = {o, {o.x + 2730, o.y}, {o.x + 2730, o.y + 2730}};
                break;
            case 2:
                line = {o, {o.x + 2730, o.y}, {o.x + 2730, o.y + 1820}, {o.x, o.y + 1820}};
                break;
        }
        const model::ElementIndex e =
            bench_support::Add(plan, model::LayerIndex{1}, model::KindKaidan, line, 0);
        const model::RecordIndex k = model::NewKaidanRecord(plan, e);
        // The element is pointed at its stairs record here by hand. The same record index then
        // leads to the width and, through its slot, to the step record.
        plan.elements.At(e).KindIndex = k;
        plan.records.KaidanRecords[k].Width = 910;
        model::KaidanStepRecord& steps = plan.stairsSteps.KaidanStepRecords[k.slot()];
        if (i % 4 == 3) steps.StepPairs[2] = 4;
        // 3 and 4 have no common factor, so the cuts go round all four shapes: i = 0, 3, 6, 9 are
        // cases 0, 3, 2, 1.
        if (i % 3 == 0) steps.CutLength = 500;
    }
    return plan;
}

// Used for the measured canvas and for the capturing one: the recorded lines match the drawn ones
// only while both have the same scale.
void SetUp(platform::Canvas& c) {
    c.SetBorderStyle(platform::BorderStyle::None);
    c.Scale(0, 0, float(kWidth * kZoom), float(kHeight * kZoom));
}

// Takes the stairs to be elements 0 to 49, so StairsPlan must add nothing else before or between
// them.
void DrawAll(planview::DrawContext& ctx, const model::Plan& plan) {
    for (int16_t i = 0; i < kStairs; ++i)
        stairs::DrawKaidanElement(ctx, plan, model::ElementIndex{i}, 0, false);
}

// Keeps each stroke with the clip it was drawn under, in QPainter's terms.
class ClipCapture final : public platform::CanvasDevice {
  public:
    struct Call {
        QPainterPath path;
        std::optional<QPainterPath> clip;
        bool clipChanged = false;  // the drawing set a clip since the stroke before
    };
    platform::DeviceKind Kind() const override { return platform::DeviceKind::Picture; }
    QSize PixelSize() const override { return {kWidth, kHeight}; }
    QPointF Dpi() const override { return {96, 96}; }
    void StrokePath(const QPainterPath& path, const platform::Pen&, float, platform::RasterOp) override {
        // The clip is stored with each stroke, as it stays in force until the next SetClip; the
        // flag is used up by the first stroke after it.
        calls.push_back({path, clip_, clipChanged_});
        clipChanged_ = false;
    }
    // Lines handed down together are kept one by one, as the peer strokes each.
    void StrokeLines(std::span<const QLine> lines, const platform::Pen& pen, float miterLimit,
                     platform::RasterOp op) override {
        // Going through StrokePath gives each line its own Call. Three lines after one SetClip are
        // stored with clipChanged true, false, false, so the clip is set once or three times on
        // replay, depending on everyLine.
        for (const QLine& l : lines) {
            QPainterPath path(l.p1());
            path.lineTo(l.p2());
            StrokePath(path, pen, miterLimit, op);
        }
    }
    // Fills, texts, images and clearing are dropped, so the peer's time covers strokes and clips
    // alone.
    void FillPath(const QPainterPath&, const platform::Brush&, platform::BkMode, platform::Color,
                  platform::RasterOp) override {}
    void DrawText(const platform::TextRun&, platform::RasterOp) override {}
    void DrawImage(const platform::ImageBlit&) override {}
    void SetClip(const std::optional<QPainterPath>& clip) override {
        clip_ = clip;
        // Set even when the new clip equals the old one. Several clips in a row with no stroke
        // between them count as one change.
        clipChanged_ = true;
    }
    void Clear(platform::Color) override {}

    void Replay(QImage& image, bool everyLine) const {
        // A new painter starts without a clip, so a replay takes over nothing from the one before.
        QPainter p(&image);
        // Width 0 is a cosmetic pen in Qt, one pixel wide under any transform. The recorded pens
        // are not kept, so each stroke costs the peer the same kind of pen.
        const QPen pen(Qt::black, 0);
        for (const Call& call : calls) {
            if (!everyLine && !call.clipChanged) {
                p.strokePath(call.path, pen);
                continue;
            }
            // setClipPath replaces the previous clip by default and does not intersect with it. A
            // stroke recorded without a clip has to switch clipping off, or the last path would
            // still cut it.
            if (call.clip)
                p.setClipPath(*call.clip);
            else
                p.setClipping(false);
            p.strokePath(call.path, pen);
        }
    }

    std::vector<Call> calls;

  private:
    std::optional<QPainterPath> clip_;
    // Starts true so that the first stroke sets its clip state on replay.
    bool clipChanged_ = true;
};

void BM_StairsDrawing(benchmark::State& state) {
    bench_support::EnsureApp();
    const model::Plan plan = StairsPlan();
    platform::ImageCanvas canvas(QSize(kWidth, kHeight));
    SetUp(canvas);
    planview::NoPainters none;
    planview::DrawContext ctx(canvas, none);
    // The picture is not cleared between passes; the replay below draws over its own image in the
    // same way.
    for (auto _ : state) {
        DrawAll(ctx, plan);
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
}

void SameLinesStraightQPainter(benchmark::State& state, bool clipEveryLine) {
    bench_support::EnsureApp();
    const model::Plan plan = StairsPlan();
    ClipCapture capture;
    platform::Canvas canvas(capture);
    SetUp(canvas);
    planview::NoPainters none;
    planview::DrawContext ctx(canvas, none);
    // The recording is done once before the loop, so only the replay is timed.
    DrawAll(ctx, plan);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (auto _ : state) {
        capture.Replay(image, clipEveryLine);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["lines"] = double(capture.calls.size());
    // Counts the strokes that follow a clip change, which is how often one replay sets the clip
    // when clipEveryLine is false. With true the clip is set as often as there are lines, though
    // this counter stays the same.
    state.counters["clips"] = double(std::count_if(capture.calls.begin(), capture.calls.end(),
                                                   [](const ClipCapture::Call& c) { return c.clipChanged; }));
}

void BM_SameLinesClipWhenChanged(benchmark::State& state) {
    SameLinesStraightQPainter(state, false);
}

void BM_SameLinesClipEveryLine(benchmark::State& state) {
    SameLinesStraightQPainter(state, true);
}

BENCHMARK(BM_StairsDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SameLinesClipWhenChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SameLinesClipEveryLine)->Unit(benchmark::kMillisecond);

}  // namespace

// Defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
