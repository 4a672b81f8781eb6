// One pointer move on the plan canvas, the snap and the echo of the state together, as the canvas sends
// it: the room box stretching its rectangle and labels, the select state hovering over selected rooms
// (every room selected, so the rooms under the pointer are ordered on a pick list of the whole floor), a
// fitting seated on the nearest room edge, and the room divide finding its first point on an edge. Floors
// of 1,000, 10,000 and 30,000 rooms.
// Each move draws its echo on the picture of a plan window of 1,200 by 900 pixels at 27 mm a pixel, and
// the pointer moves over what that window shows. The window's repaint that follows a move (the overlay
// items painted over a copy of the picture) costs the same on every floor and is shown on its own.
// Each runs with the store's grid switched off (second argument 0: every search walks its layer) and on
// (1). Beside them, a Boost.Geometry rtree answers the nearest-segment query over the same room edges:
// the search that the seating and the divide run on every move. And the move of the room box together
// with the window's repaint of its echo, beside QPainter drawing the same echo over the same picture.
#include <benchmark/benchmark.h>

#include <QPicture>
#include <algorithm>
#include <random>
#include <vector>

#include "editor/forms/overlay_paint.h"
#include "editor/pointer_fixture.h"
#include "elements/fittings/plugged_fittings.h"
#include "model/floor_levels.h"
#include "model/pick_lists.h"
#include "plan_bench_setup.h"
#include "planview/plan_painters.h"
#include "platform/canvas_painter.h"
#include "room_floors.h"

namespace {

namespace bg = room_floors::bg;
namespace bgi = boost::geometry::index;
using model::Point;
using BSegment = bg::model::segment<room_floors::BPoint>;

constexpr int kMoves = 256;
constexpr int kWidth = 1200, kHeight = 900;

struct Floor {
    Floor(int rooms, bool grid) {
        f.plan.elements.Grid.Enable(grid);
        f.view.planCanvas = &canvas;
        f.view.planContext = &context;
        canvas.SetBorderStyle(platform::BorderStyle::None);
        canvas.Scale(0, 0, float(kWidth * context.ZoomX), float(kHeight * context.ZoomX));
        for (const room_floors::Polygon& r : room_floors::Floor(rooms, room_floors::RowEnds::Stepped)) {
            f.Add(model::KaiToRoomLayer(f.editor.CurKai), model::KindRoom, r);
            for (size_t i = 0; i < r.size(); ++i) {
                const Point a = r[i], b = r[(i + 1) % r.size()];
                edges.push_back({{double(a.x), double(a.y)}, {double(b.x), double(b.y)}});
                extent.x = std::max({extent.x, a.x, b.x});
                extent.y = std::max({extent.y, a.y, b.y});
            }
        }
        std::mt19937 random(5);
        std::uniform_real_distribution<float> x(0, std::min(float(extent.x), canvas.ScaleWidth())),
            y(0, std::min(float(extent.y), canvas.ScaleHeight()));
        for (int i = 0; i < kMoves; ++i) moves.push_back({x(random), y(random)});
    }

    // The window's repaint: the picture with the overlay items over it.
    void Repaint() {
        QImage shown = canvas.Image().convertToFormat(QImage::Format_RGB32);
        QPainter p(&shown);
        editor::PaintOverlay(p, f.view.overlay, canvas);
        p.end();
        benchmark::DoNotOptimize(shown.constBits());
    }

    bool app = (bench_support::EnsureApp(), true);
    platform::ImageCanvas canvas{QSize(kWidth, kHeight)};
    planview::NoPainters painters;
    planview::DrawContext context{canvas, painters};
    editor_testing::PointerFixture f;
    std::vector<BSegment> edges;
    Point extent;
    std::vector<std::pair<float, float>> moves;
};

void Moves(benchmark::State& state, Floor& floor) {
    size_t i = 0;
    for (auto _ : state) {
        const auto [x, y] = floor.moves[i++ % floor.moves.size()];
        floor.f.Move(x, y);
        benchmark::DoNotOptimize(floor.f.editor.FirstPoint);
        benchmark::DoNotOptimize(floor.canvas.Image().constBits());
    }
    state.SetItemsProcessed(state.iterations());
}

void RoomBox(benchmark::State& state) {
    Floor floor(int(state.range(0)), state.range(1) != 0);
    floor.f.Enter(editor::EditorState::StateRoomBox);
    floor.f.Click(0, 0);
    Moves(state, floor);
}

void SelectHover(benchmark::State& state) {
    Floor floor(int(state.range(0)), state.range(1) != 0);
    floor.f.Enter(editor::EditorState::StateSelect);
    if (!model::PickKind(floor.f.plan, model::KaiToRoomLayer(floor.f.editor.CurKai), model::KindRoom).ok())
        state.SkipWithError("the rooms could not be picked");
    Moves(state, floor);
}

void TateguSeating(benchmark::State& state) {
    Floor floor(int(state.range(0)), state.range(1) != 0);
    fittings_testing::PlugFittings(floor.f.plugins, floor.f.editor);
    floor.f.Enter(editor::EditorState::StateTateguInput);
    fittings::RunOf(floor.f.editor).CurTategu.Width = 600;
    Moves(state, floor);
}

void RoomDivide(benchmark::State& state) {
    Floor floor(int(state.range(0)), state.range(1) != 0);
    floor.f.Enter(editor::EditorState::StateRoomDivide);
    Moves(state, floor);
}

// The repaint after a move of the room box: its rectangle and size labels over the picture.
void WindowRepaint(benchmark::State& state) {
    Floor floor(int(state.range(0)), false);
    floor.f.Enter(editor::EditorState::StateRoomBox);
    floor.f.Click(0, 0);
    floor.f.Move(5000, 4000);
    for (auto _ : state) floor.Repaint();
    state.SetItemsProcessed(state.iterations());
}

// What the user waits for on a move of the room box: the move, then the window's repaint with the echo
// it made (the rectangle and size labels, overlay items over a copy of the picture). Beside it, QPainter
// draws the same echo: each move's overlay painting recorded once into a QPicture, played over the same
// copy of the picture.
void RoomBoxMoveWithEcho(benchmark::State& state) {
    Floor floor(int(state.range(0)), true);
    floor.f.Enter(editor::EditorState::StateRoomBox);
    floor.f.Click(0, 0);
    size_t i = 0;
    for (auto _ : state) {
        const auto [x, y] = floor.moves[i++ % floor.moves.size()];
        floor.f.Move(x, y);
        floor.Repaint();
    }
    state.SetItemsProcessed(state.iterations());
}

void SameEchoQPainter(benchmark::State& state) {
    Floor floor(int(state.range(0)), true);
    floor.f.Enter(editor::EditorState::StateRoomBox);
    floor.f.Click(0, 0);
    std::vector<QPicture> echoes(floor.moves.size());
    for (size_t m = 0; m < floor.moves.size(); ++m) {
        floor.f.Move(floor.moves[m].first, floor.moves[m].second);
        QPainter p(&echoes[m]);
        editor::PaintOverlay(p, floor.f.view.overlay, floor.canvas);
    }
    size_t i = 0;
    for (auto _ : state) {
        QImage shown = floor.canvas.Image().convertToFormat(QImage::Format_RGB32);
        QPainter p(&shown);
        p.drawPicture(0, 0, echoes[i++ % echoes.size()]);
        p.end();
        benchmark::DoNotOptimize(shown.constBits());
    }
    state.SetItemsProcessed(state.iterations());
}

// The peer: the nearest of the same edges to each pointer, from an rtree built once.
void RtreeNearestEdge(benchmark::State& state) {
    Floor floor(int(state.range(0)), false);
    const bgi::rtree<BSegment, bgi::quadratic<16>> tree(floor.edges.begin(), floor.edges.end());
    size_t i = 0;
    std::vector<BSegment> found;
    for (auto _ : state) {
        const auto [x, y] = floor.moves[i++ % floor.moves.size()];
        found.clear();
        tree.query(bgi::nearest(room_floors::BPoint(x, y), 1), std::back_inserter(found));
        benchmark::DoNotOptimize(found.data());
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(RoomBox)->ArgsProduct({{1000, 10000, 30000}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(SelectHover)->ArgsProduct({{1000, 10000, 30000}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(TateguSeating)->ArgsProduct({{1000, 10000, 30000}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(RoomDivide)->ArgsProduct({{1000, 10000, 30000}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(WindowRepaint)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(RoomBoxMoveWithEcho)->Arg(1000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SameEchoQPainter)->Arg(1000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(RtreeNearestEdge)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond);
