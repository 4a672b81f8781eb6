// One move of a dragged room vertex: the snap, the write into the outline, the self-crossing guard, and
// the ghost lines, on round outlines of 100, 1,000 and 10,000 vertices. Beside it, Boost.Geometry
// answers the guard's question on the same outline: intersects (the self-crossings alone) and is_valid.
// The guard counts edges that pass within 3 units of each other as touching, so the points of the
// outline stay at least 31 mm apart: a round of 10 m up to 1,000 vertices, wider beyond.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <boost/geometry.hpp>
#include <cmath>
#include <numbers>
#include <vector>

#include "editor/handle_fixture.h"
#include "editor/handles/handle_drag.h"
#include "editor/selection/selection.h"

namespace {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BRing = bg::model::ring<BPoint>;
using editor::MouseButton;
using editor::PointerEvent;

double Radius(int n) {
    return std::max(5000.0, 5.0 * n);
}

// Every move keeps the outline simple, so the guard looks at every edge.
std::vector<model::Point> Round(int n) {
    const double r = Radius(n);
    std::vector<model::Point> points;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        points.push_back(
            {int32_t(std::lround(r + r * std::cos(a))), int32_t(std::lround(r + r * std::sin(a)))});
    }
    return points;
}

// Vertex 0 steps in and out along the x axis, inside its neighbours.
float Step(int n, float x) {
    const float far = float(2 * Radius(n)) - 10;
    return x == far ? far - 10 : far;
}

void VertexDragMove(benchmark::State& state) {
    const int n = int(state.range(0));
    editor_testing::HandleFixture f;
    f.plan.grid.GridModule = 0;
    f.plan.grid.SnapStep = 0;
    const model::ElementIndex room = editor_testing::AddElement(f.plan, 1, model::KindRoom, Round(n));
    editor::SetSelect(f.editor, room);
    editor::MarkObj_MouseDown(f.editor, 0, PointerEvent{MouseButton::Left, {}, 0, 0});
    const float y = float(Radius(n));
    float x = Step(n, 0);
    int64_t refused = 0;
    for (auto _ : state) {
        x = Step(n, x);
        editor::MarkObj_MouseMove(f.editor, 0, PointerEvent{MouseButton::Left, {}, x, y});
        refused += f.plan.elements.At(room).Points[0].x != int32_t(x);
    }
    if (refused != 0) state.SkipWithError("the guard refused a simple outline");
    state.SetItemsProcessed(state.iterations());
}

template <typename Answer>
void BoostPeer(benchmark::State& state, Answer answer) {
    const int n = int(state.range(0));
    BRing ring;
    for (model::Point p : Round(n)) ring.push_back({double(p.x), double(p.y)});
    ring.push_back(ring.front());
    bg::correct(ring);
    float x = Step(n, 0);
    bool simple = true;
    for (auto _ : state) {
        x = Step(n, x);
        ring.front() = ring.back() = {double(x), ring.front().y()};
        simple = simple && answer(ring);
        benchmark::DoNotOptimize(simple);
    }
    if (!simple) state.SkipWithError("not simple");
    state.SetItemsProcessed(state.iterations());
}

void BoostIntersects(benchmark::State& state) {
    BoostPeer(state, [](const BRing& r) { return !bg::intersects(r); });
}

void BoostIsValid(benchmark::State& state) {
    BoostPeer(state, [](const BRing& r) { return bg::is_valid(r); });
}

BENCHMARK(VertexDragMove)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BoostIntersects)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BoostIsValid)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
