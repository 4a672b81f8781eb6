// The whole roof rebuilt on three floors (40 outline edges, 20 dormers, chimneys and roof windows) beside
// what a general geometry library does for the same shapes: CGAL's interior straight skeletons of the
// eaves outlines the rebuild made, plus Boost.Geometry's mitred buffer of each floor outline and the
// difference of each lower outline less the upper. The parts' point-in-face tests run beside
// Boost.Geometry's within on the same points and faces.
#include <benchmark/benchmark.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <vector>

#include "elements/roofs/roof_rebuild.h"
#include "model/element_chain.h"
#include "model/geometry/polygon_offset.h"
#include "model/plan.h"
#include "model/records/kind_records.h"
#include "model/sheet_row_store.h"
#include "summary/area_fixture.h"

#if KEST_HAVE_CGAL
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_2.h>
#include <CGAL/create_straight_skeleton_2.h>
#endif

namespace {

namespace bg = boost::geometry;
using model::Point;
using BenchPoint = bg::model::d2::point_xy<double>;
using BenchPolygon = bg::model::polygon<BenchPoint, false>;

// Times the full roof rebuild and, apart from it, the point-in-face tests, each next to a library
// counterpart. RoofBenchPlan supplies both pairs: its constructor lays out rooms and parts, Remake
// makes the roof, and Of and PartMiddles read the plan back as plain points. The faces and eaves
// come from Remake, so the benchmarks call it before asking for them. The two point tests share
// the point and face pairs from MakeFaceTests, which keeps their counts comparable.
constexpr int32_t M = 910;
// Read by the peer's buffer alone; the rebuild is not passed it, so a change here alters the Boost
// side and not Remake. At 600 the narrowest notches, two modules wide, stay open: 1820 - 2 * 600
// leaves 620.
constexpr int32_t kBenchEaves = 600;

std::vector<Point> Modules(std::initializer_list<std::pair<int32_t, int32_t>> corners) {
    std::vector<Point> out;
    for (const auto& [x, y] : corners) out.push_back({x * M, y * M});
    return out;
}

// Floor 1: a 12 x 8 rectangle with two notches on one long side and one on the other (16 corners);
// floor 2: a 10 x 4 bar with a notch at each end (12); floor 3: a cross sharing two of floor 2's walls (12).
std::vector<Point> Floor1() {
    return Modules({{0, 1},
                    {2, 1},
                    {2, 0},
                    {4, 0},
                    {4, 1},
                    {8, 1},
                    {8, 0},
                    {10, 0},
                    {10, 1},
                    {12, 1},
                    {12, 8},
                    {7, 8},
                    {7, 7},
                    {5, 7},
                    {5, 8},
                    {0, 8}});
}
// Lies strictly inside floor 1, so floor 1 less this outline is a ring with a hole.
std::vector<Point> Floor2() {
    return Modules({{1, 2},
                    {11, 2},
                    {11, 3},
                    {10, 3},
                    {10, 5},
                    {11, 5},
                    {11, 6},
                    {1, 6},
                    {1, 5},
                    {2, 5},
                    {2, 3},
                    {1, 3}});
}
// The upright from x = 5 to 7 reaches both long walls of floor 2 (y = 2 and y = 6), so floor 2
// less this outline falls into two pieces, left and right.
std::vector<Point> Floor3() {
    return Modules(
        {{5, 2}, {7, 2}, {7, 3}, {9, 3}, {9, 5}, {7, 5}, {7, 6}, {5, 6}, {5, 5}, {3, 5}, {3, 3}, {5, 3}});
}

// One part of the kind with its record, on the floor, from p to q.
void AddPart(model::Plan& plan, model::ElementKind kind, model::FloorIndex floor, Point p, Point q) {
    const auto e = model_testing::AddElement(plan, model::LayerYaneParts, kind, {p, q}, floor.value());
    model::RecordIndex r;
    // Kinds other than the two tested here fall through to the roof window record, so a new part
    // kind needs its own branch.
    if (kind == model::KindDouma) {
        r = model::NewDoumaRecord(plan);
        model::DoumaRecord& d = plan.records.DoumaRecords[r];
        d.Width = 1820;
        d.Height = 910;
        d.Koubai = 4;
        d.YaneKoubai = 0.4f;
    } else if (kind == model::KindEntotu) {
        r = model::NewEntotuRecord(plan);
        plan.records.EntotuRecords[r].Size = 602;
        plan.records.EntotuRecords[r].Height = 8000;
    } else {
        r = model::NewRoofWindowRecord(plan);
        plan.records.RoofWindowRecords[r].Width = 910;
        plan.records.RoofWindowRecords[r].Height = 1820;
    }
    plan.elements.At(e).KindIndex = r;
}

// A plan with three floors of rooms and 20 parts, but no roof until Remake is called.
struct RoofBenchPlan {
    model::Plan plan;
    model::NoSheetRows rows;
    editor::GaisyuStamps stamps;

    RoofBenchPlan() {
        area_test::AddRoom(plan, model::kFloor1, Floor1(), area_test::Living);
        area_test::AddRoom(plan, model::kFloor2, Floor2(), area_test::Living);
        area_test::AddRoom(plan, model::kFloor3, Floor3(), area_test::Living);
        // Eight parts on the lower roof's rim, six on each upper roof, kinds in turn.
        const model::ElementKind kinds[] = {model::KindDouma, model::KindEntotu, model::KindRoofWindow};
        // Runs on across the floors, because the lambda captures it by reference. Floor 1 uses 0
        // to 7, so the first part on floor 2 has k = 8 and 8 % 3 = 2, a roof window.
        int k = 0;
        auto part = [&](model::FloorIndex floor, int32_t x, int32_t y) {
            AddPart(plan, kinds[k++ % 3], floor, {x, y}, {x + 600, y});
        };
        for (int i = 0; i < 4; ++i) {
            // Left ends at x = 1010, 3740, 6470 and 9200; the two rows lie at y = 1365 and 5915. M
            // is multiplied before the halving, so no fraction is lost.
            part(model::kFloor1, (1 + 3 * i) * M + 100, M * 3 / 2);
            part(model::kFloor1, (1 + 3 * i) * M + 100, M * 13 / 2);
        }
        for (int i = 0; i < 3; ++i) {
            part(model::kFloor2, (3 + i) * M - 300, M * 5 / 2);
            part(model::kFloor2, (3 + i) * M - 300, M * 11 / 2);
        }
        for (int i = 0; i < 3; ++i) {
            part(model::kFloor3, 4 * M + i * 1200 - 300, M * 7 / 2);
            part(model::kFloor3, 4 * M + i * 1200 - 300, M * 9 / 2);
        }
    }
    // Each call works on the plan as the last one left it and returns a fresh log, so ok() speaks
    // for that call alone.
    roofs::YaneRebuildLog Remake() {
        roofs::YaneRebuildLog log;
        roofs::RemakeAllYane(plan, rows, stamps, 60, log);
        return log;
    }
    // Copies the outlines out, so the result does not refer to the plan. Passing kFoundation turns
    // the floor test off and returns the outlines of all floors.
    std::vector<std::vector<Point>> Of(model::LayerIndex layer, model::ElementKind kind,
                                       model::FloorIndex floor) const {
        std::vector<std::vector<Point>> out;
        for (model::ElementIndex i : model::LayerElements(plan, layer)) {
            const model::PlanElement& e = model::ElementAt(plan, i);
            if (e.Kind() != kind || (floor != model::kFoundation && e.SubTypeFloor() != floor)) continue;
            const auto v = model::ElementVertices(e);
            out.emplace_back(v.begin(), v.end());
        }
        return out;
    }
    // The middle of each part with its floor, as the link step takes it.
    std::vector<std::pair<Point, int16_t>> PartMiddles() const {
        std::vector<std::pair<Point, int16_t>> out;
        for (model::ElementIndex i : model::LayerElements(plan, model::LayerYaneParts)) {
            const model::PlanElement& e = model::ElementAt(plan, i);
            const auto v = model::ElementVertices(e);
            // Needs two points per part, which AddPart gives. A part from x = 1010 to 1610 has its
            // middle at 1310.
            out.push_back({{(v[0].x + v[1].x) / 2, (v[0].y + v[1].y) / 2}, e.SubType});
        }
        return out;
    }
};

// This polygon type is counterclockwise and closed, so the first point is repeated at the end and
// correct settles the direction. The outline must not be empty, because front() is read.
BenchPolygon ToBench(const std::vector<Point>& points) {
    BenchPolygon p;
    for (const Point q : points) p.outer().push_back({double(q.x), double(q.y)});
    p.outer().push_back({double(points.front().x), double(points.front().y)});
    bg::correct(p);
    return p;
}

void BM_RemakeAllYane(benchmark::State& state) {
    RoofBenchPlan f;
    bool ok = f.Remake().ok();
    for (auto _ : state) {
        // Remake stands left of && so that it still runs after a failure; once false, ok stays
        // false.
        ok = f.Remake().ok() && ok;
        benchmark::ClobberMemory();
    }
    state.counters["made"] = ok ? 1 : 0;
    state.counters["faces"] = double(f.Of(model::LayerYane, model::KindYaneFace, model::kFoundation).size());
    state.counters["eaves"] = double(f.Of(model::LayerYane, model::KindNokiBase, model::kFoundation).size());
    state.counters["parts"] = double(f.PartMiddles().size());
}
BENCHMARK(BM_RemakeAllYane)->Unit(benchmark::kMicrosecond);

void BM_PeerSkeletonsBufferDifference(benchmark::State& state) {
    RoofBenchPlan f;
    f.Remake();
    const std::vector<std::vector<Point>> eaves =
        f.Of(model::LayerYane, model::KindNokiBase, model::kFoundation);
    // Order matters: the difference loop takes each floor less the next one in this list.
    const std::vector<BenchPolygon> floors{ToBench(Floor1()), ToBench(Floor2()), ToBench(Floor3())};
#if KEST_HAVE_CGAL
    using K = CGAL::Exact_predicates_inexact_constructions_kernel;
    std::vector<CGAL::Polygon_2<K>> outlines;
    for (const auto& outline : eaves) {
        CGAL::Polygon_2<K> polygon;
        for (const Point p : outline) polygon.push_back(K::Point_2(p.x, p.y));
        // CGAL expects the outer contour counterclockwise. Turning it here keeps that work out of
        // the measured loop.
        if (polygon.is_clockwise_oriented()) polygon.reverse_orientation();
        outlines.push_back(std::move(polygon));
    }
#endif
    for (auto _ : state) {
#if KEST_HAVE_CGAL
        for (const auto& polygon : outlines) {
            auto skeleton =
                CGAL::create_interior_straight_skeleton_2(polygon.vertices_begin(), polygon.vertices_end());
            benchmark::DoNotOptimize(skeleton);
        }
#endif
        for (const BenchPolygon& floor : floors) {
            bg::model::multi_polygon<BenchPolygon> out;
            bg::buffer(floor, out, bg::strategy::buffer::distance_symmetric<double>(kBenchEaves),
                       bg::strategy::buffer::side_straight(), bg::strategy::buffer::join_miter(100.0),
                       bg::strategy::buffer::end_flat(), bg::strategy::buffer::point_square());
            benchmark::DoNotOptimize(out);
        }
        for (size_t i = 0; i + 1 < floors.size(); ++i) {
            bg::model::multi_polygon<BenchPolygon> out;
            bg::difference(floors[i], floors[i + 1], out);
            benchmark::DoNotOptimize(out);
        }
    }
    state.counters["eaves"] = double(eaves.size());
#if !KEST_HAVE_CGAL
    // Without CGAL the skeleton loop is compiled out, so the time covers the Boost work alone; the
    // label marks such results.
    state.SetLabel("without CGAL");
#endif
}
BENCHMARK(BM_PeerSkeletonsBufferDifference)->Unit(benchmark::kMicrosecond);

// Each part's middle against every face of its floor, as the link step tests them.
struct FaceTests {
    std::vector<Point> points;
    std::vector<std::vector<Point>> faces;
    // Indices instead of pointers, so they hold while both vectors grow and also fit the converted
    // copies in BM_PeerWithin.
    std::vector<std::pair<size_t, size_t>> pairs;  // point, face
};

FaceTests MakeFaceTests() {
    RoofBenchPlan f;
    f.Remake();
    FaceTests t;
    for (const auto& [mid, floor] : f.PartMiddles()) {
        // Faces are appended anew for each part, so a floor's faces recur once per part on it. The
        // pairs from first onward then join this part to the faces of its own floor.
        const size_t first = t.faces.size();
        for (auto& face : f.Of(model::LayerYane, model::KindYaneFace, model::FloorIndex{floor}))
            t.faces.push_back(std::move(face));
        // The size of points is the index that mid gets in the push below, so the pairs must be
        // made before it is added.
        for (size_t k = first; k < t.faces.size(); ++k) t.pairs.push_back({t.points.size(), k});
        t.points.push_back(mid);
    }
    return t;
}

void BM_PartPointInFace(benchmark::State& state) {
    const FaceTests t = MakeFaceTests();
    int64_t inside = 0;
    for (auto _ : state) {
        inside = 0;
        for (const auto& [p, face] : t.pairs)
            inside += model::PointInElementPolygon(t.faces[face], 0, t.points[p].x, t.points[p].y) ? 1 : 0;
        benchmark::DoNotOptimize(inside);
    }
    state.counters["tests"] = double(t.pairs.size());
    state.counters["inside"] = double(inside);
}
BENCHMARK(BM_PartPointInFace)->Unit(benchmark::kMicrosecond);

void BM_PeerWithin(benchmark::State& state) {
    const FaceTests t = MakeFaceTests();
    std::vector<BenchPolygon> faces;
    for (const auto& face : t.faces) faces.push_back(ToBench(face));
    std::vector<BenchPoint> points;
    for (const Point p : t.points) points.push_back({double(p.x), double(p.y)});
    int64_t inside = 0;
    for (auto _ : state) {
        inside = 0;
        // Boost's within does not count a point on the boundary, so a middle lying right on a face
        // edge gives 0 here.
        for (const auto& [p, face] : t.pairs) inside += bg::within(points[p], faces[face]) ? 1 : 0;
        benchmark::DoNotOptimize(inside);
    }
    state.counters["tests"] = double(t.pairs.size());
    state.counters["inside"] = double(inside);
}
BENCHMARK(BM_PeerWithin)->Unit(benchmark::kMicrosecond);

}  // namespace
