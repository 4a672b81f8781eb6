// One move of a dragged room vertex: the snap, the write into the outline, the self-crossing guard that
// measures every edge against the whole outline, and the ghost lines, on outlines of 10, 100 and 1,000
// vertices. Beside it, Boost.Geometry's is_simple on the same outline answers the guard's question.
#include <benchmark/benchmark.h>

#include <boost/geometry.hpp>
#include <cmath>
#include <numbers>
#include <vector>

#include "editor/handle_drag.h"
#include "editor/handle_fixture.h"
#include "editor/selection.h"

namespace {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BRing = bg::model::ring<BPoint>;
using editor::MouseButton;
using editor::PointerEvent;

// A round outline of n vertices, 10 m across: every move keeps it simple, so the guard looks at every edge.
std::vector<model::Point> Round(int n) {
    std::vector<model::Point> points;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        points.push_back({int32_t(std::lround(5000 + 5000 * std::cos(a))),
                          int32_t(std::lround(5000 + 5000 * std::sin(a)))});
    }
    return points;
}

void VertexDragMove(benchmark::State& state) {
    editor_testing::HandleFixture f;
    f.plan.grid.GridModule = 0;
    f.plan.grid.SnapStep = 0;
    const model::ElementIndex room =
        editor_testing::AddElement(f.plan, 1, model::KindRoom, Round(int(state.range(0))));
    editor::SetSelect(f.editor, room);
    editor::MarkObj_MouseDown(f.editor, 0, PointerEvent{MouseButton::Left, {}, 0, 0});
    // Vertex 0 steps in and out along the x axis, inside its neighbours.
    float x = 9990;
    for (auto _ : state) {
        x = x == 9990 ? 9980 : 9990;
        editor::MarkObj_MouseMove(f.editor, 0, PointerEvent{MouseButton::Left, {}, x, 5000});
    }
    if (f.plan.elements.At(room).Points[0].x != 9980 && f.plan.elements.At(room).Points[0].x != 9990)
        state.SkipWithError("the guard refused a simple outline");
    state.SetItemsProcessed(state.iterations());
}

void BoostIsSimple(benchmark::State& state) {
    BRing ring;
    for (model::Point p : Round(int(state.range(0)))) ring.push_back({double(p.x), double(p.y)});
    bg::correct(ring);
    bool simple = false;
    for (auto _ : state) {
        ring[0] = {ring[0].x() == 9990 ? 9980.0 : 9990.0, ring[0].y()};
        ring.back() = ring[0];
        simple = bg::is_simple(ring);
        benchmark::DoNotOptimize(simple);
    }
    if (!simple) state.SkipWithError("not simple");
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(VertexDragMove)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BoostIsSimple)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
