// The automatic roof of rectilinear outlines (faces stored, edges extended) beside CGAL's interior
// straight skeleton of the same outline, where CGAL is installed. Run with the edge counts 8 to 256.
#include <benchmark/benchmark.h>

#include <vector>

#include "../tests/elements/roofs/rectilinear_outlines.h"
#include "elements/roofs/auto_roof.h"
#include "model/plan.h"

#if KEST_HAVE_CGAL
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_2.h>
#include <CGAL/create_straight_skeleton_2.h>
#endif

namespace {

// A double comb: teeth one module wide and one module apart on both long sides of a base two modules
// deep, about corners / 8 on each, so that the outline stays within the 32-bit products of the planes.
std::vector<model::Point> CombOutline(int corners) {
    constexpr int32_t w = 1365, base = 2 * w;
    const int32_t teeth = (corners + 4) / 8;
    std::vector<model::Point> out;
    for (int32_t i = 0; i < teeth; ++i) {
        if (i > 0) out.push_back({(2 * i - 1) * w, 0});
        if (i > 0) out.push_back({2 * i * w, 0});
        out.push_back({2 * i * w, -w});
        out.push_back({(2 * i + 1) * w, -w});
    }
    for (int32_t i = teeth - 1; i >= 0; --i) {
        out.push_back({(2 * i + 1) * w, base + w});
        out.push_back({2 * i * w, base + w});
        if (i > 0) {
            out.push_back({2 * i * w, base});
            out.push_back({(2 * i - 1) * w, base});
        }
    }
    return out;
}

// Random outlines up to 64 corners; the grid grows too slowly to give 256, which a comb gives.
std::vector<model::Point> BenchOutline(int corners) {
    if (corners > 64) return CombOutline(corners);
    return roofs_testing::RectilinearOutline(7, corners, 1365, corners <= 40 ? 16 : 24);
}

void BM_MakeAutoYane(benchmark::State& state) {
    const std::vector<model::Point> outline = BenchOutline(static_cast<int>(state.range(0)));
    int64_t faces = 0;
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto plan = std::make_unique<model::Plan>();
        state.ResumeTiming();
        roofs::AutoYaneInput in;
        in.outline = outline;
        in.koubai = 4;
        in.nokiNode = 600;
        ok = roofs::MakeAutoYane(*plan, in).ok();
        state.PauseTiming();
        faces = 0;
        for (model::ElementIndex i = plan->elements.LayerHeads[model::LayerYane].Head; i != model::kNoElement;
             i = plan->elements.At(i).LayerNext)
            ++faces;
        plan.reset();
        state.ResumeTiming();
    }
    state.counters["edges"] = static_cast<double>(outline.size());
    state.counters["faces"] = static_cast<double>(faces);
    state.counters["made"] = ok ? 1 : 0;
}
BENCHMARK(BM_MakeAutoYane)
    ->Arg(8)
    ->Arg(16)
    ->Arg(40)
    ->Arg(64)
    ->Arg(128)
    ->Arg(256)
    ->Unit(benchmark::kMicrosecond);

#if KEST_HAVE_CGAL
void BM_CgalSkeleton(benchmark::State& state) {
    using K = CGAL::Exact_predicates_inexact_constructions_kernel;
    const std::vector<model::Point> outline = BenchOutline(static_cast<int>(state.range(0)));
    CGAL::Polygon_2<K> polygon;
    for (const model::Point p : outline) polygon.push_back(K::Point_2(p.x, p.y));
    for (auto _ : state) {
        auto skeleton =
            CGAL::create_interior_straight_skeleton_2(polygon.vertices_begin(), polygon.vertices_end());
        benchmark::DoNotOptimize(skeleton);
    }
    state.counters["edges"] = static_cast<double>(outline.size());
}
BENCHMARK(BM_CgalSkeleton)
    ->Arg(8)
    ->Arg(16)
    ->Arg(40)
    ->Arg(64)
    ->Arg(128)
    ->Arg(256)
    ->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
