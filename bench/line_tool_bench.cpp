// One pointer move of the line tool with its rubber line out, as the canvas sends it: the snap, the old
// band taken off the picture and the new one drawn, the length label laid out. Plans of 1,000 and
// 30,000 rooms lie behind it on a plan window's picture of 1,200 by 900 pixels at 27 mm a pixel; the
// move must not redraw the plan, so both cost the same. The peer draws the same inverted segment twice
// with QPainter's XOR composition straight onto the picture, the least a move can cost.
#include <benchmark/benchmark.h>

#include <QPainter>
#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "editor/pointer_fixture.h"
#include "elements/annotations/op_line_class.h"
#include "model/floor_levels.h"
#include "plan_bench_setup.h"
#include "planview/plan_painters.h"
#include "platform/canvas_painter.h"
#include "room_floors.h"

namespace {

constexpr int kLineMoves = 256;
constexpr int kLineWidthPx = 1200, kLineHeightPx = 900;

struct LinePlan {
    explicit LinePlan(int rooms) {
        f.view.planCanvas = &canvas;
        f.view.planContext = &context;
        canvas.SetBorderStyle(platform::BorderStyle::None);
        canvas.Scale(0, 0, float(kLineWidthPx * context.ZoomX), float(kLineHeightPx * context.ZoomX));
        for (const room_floors::Polygon& r : room_floors::Floor(rooms, room_floors::RowEnds::Stepped))
            f.Add(model::KaiToRoomLayer(f.editor.CurKai), model::KindRoom, r);
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(0, canvas.ScaleWidth()), y(0, canvas.ScaleHeight());
        for (int i = 0; i < kLineMoves; ++i) moves.push_back({x(random), y(random)});
        f.editor.CurState = editor::EditorState::StateOperation;
        f.editor.CurOperation = std::make_unique<annotations::OpLineClass>(f.editor);
        f.editor.CurOperation->InitCommand(0);
        f.Click(canvas.ScaleWidth() / 2, canvas.ScaleHeight() / 2);
    }
    ~LinePlan() { f.editor.CurOperation.reset(); }

    bool app = (bench_support::EnsureApp(), true);
    platform::ImageCanvas canvas{QSize(kLineWidthPx, kLineHeightPx)};
    planview::NoPainters painters;
    planview::DrawContext context{canvas, painters};
    editor_testing::PointerFixture f;
    std::vector<std::pair<float, float>> moves;
};

void LineToolMove(benchmark::State& state) {
    LinePlan plan(int(state.range(0)));
    if (plan.f.plan.elements.LayerHeads[model::KaiToRoomLayer(plan.f.editor.CurKai)].Count < state.range(0))
        state.SkipWithError("the plan could not hold the rooms");
    size_t i = 0;
    for (auto _ : state) {
        const auto [x, y] = plan.moves[i++ % plan.moves.size()];
        plan.f.Move(x, y);
        benchmark::DoNotOptimize(plan.canvas.Image().constBits());
    }
    state.SetItemsProcessed(state.iterations());
}

// The peer: the band of the last move inverted away and the new one inverted in, nothing else.
void PainterXorSegment(benchmark::State& state) {
    bench_support::EnsureApp();
    QImage picture(kLineWidthPx, kLineHeightPx, QImage::Format_RGB32);
    picture.fill(Qt::white);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> x(0, kLineWidthPx - 1), y(0, kLineHeightPx - 1);
    std::vector<QPoint> ends;
    for (int i = 0; i < kLineMoves; ++i) ends.emplace_back(x(random), y(random));
    const QPoint start(kLineWidthPx / 2, kLineHeightPx / 2);
    QPoint last = start;
    size_t i = 0;
    for (auto _ : state) {
        const QPoint next = ends[i++ % ends.size()];
        QPainter p(&picture);
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(QPen(Qt::white, 0));
        p.drawLine(start, last);
        p.drawLine(start, next);
        p.end();
        last = next;
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(LineToolMove)->Arg(1000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PainterXorSegment)->Unit(benchmark::kMicrosecond);
