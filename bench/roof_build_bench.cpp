// The roof slabs of a hip-and-valley roof in 3-D (three floors of notched outlines and two detached hip
// roofs, 50 model roof faces, every other face with level soffits and the rest with eaves slabs) beside
// Boost.Geometry doing the same plan geometry: each face's outline grown by half a wall, and each eaves strip
// less the floor outline.
#include <benchmark/benchmark.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "elements/roofs/roof_rebuild.h"
#include "elements/roofs/roof_solids.h"
#include "model/element_chain.h"
#include "model/outline/floor_outline.h"
#include "model/plan.h"
#include "model/records/kind_records.h"
#include "model/sheet_row_store.h"
#include "summary/area_fixture.h"
#include "threed/model/scene_builds.h"

namespace {

namespace bg = boost::geometry;
using model::Point;
using BenchPoint = bg::model::d2::point_xy<double>;
using BenchPolygon = bg::model::polygon<BenchPoint>;
using BenchMulti = bg::model::multi_polygon<BenchPolygon>;

// Times building 3-D roof slabs against plain 2-D polygon work on the same roof. Both benchmarks
// construct a RoofBuildPlan before timing starts: it lays out the rooms, has the roof rebuilt,
// adds two hip roofs and gathers the faces of the model layer. For each model face, Link gives the
// source that is set in the scene builder before its slab is made. The first benchmark resets the
// scene and calls MakeYane3D face by face; the second converts faces, edge strips and floor
// outlines to Boost polygons up front and times buffer and difference alone.
constexpr int32_t M = 910;

std::vector<Point> Modules(std::initializer_list<std::pair<int32_t, int32_t>> corners) {
    std::vector<Point> out;
    for (const auto& [x, y] : corners) out.push_back({x * M, y * M});
    return out;
}

class NoTextureFiles final : public threed::TextureLoader {
  public:
    int16_t LoadTexture(std::string_view, std::string&) override { return 0; }
};

// A face of a detached hip roof on floor 1, rising by 0.4 from its base line b0-b1 toward the inside.
void AddHipFace(model::Plan& plan, std::vector<Point> points, Point b0, Point b1) {
    // k is the rise per unit of plan distance and s the length of the unscaled normal (-k nx, 1,
    // -k ny), about 1.077 here, so dividing by s gives a unit normal. The base line must have
    // length, since l is a divisor below.
    const double k = 0.4, s = std::sqrt(k * k + 1);
    const double dx = b1.x - b0.x, dy = b1.y - b0.y, l = std::sqrt(dx * dx + dy * dy);
    const double nx = -dy / l, ny = dx / l;  // inward for outlines clockwise on the screen
    const model::ElementIndex face = model::NewElement(plan, model::LayerYane);
    model::PlanElement& e = plan.elements.At(face);
    e.Flags = model::KindCode(model::KindYaneFace);
    e.SubType = 1;
    e.Extra = -1;
    e.Count = static_cast<int16_t>(points.size());
    e.KindIndex = model::NewYaneFaceRecord(plan);
    model::YaneFaceRecord& r = plan.records.YaneFaceRecords[e.KindIndex];
    r.Owner = face;
    r.BaseLine = {b0, b1};
    r.Koubai = k;
    // With the height as the second coordinate, the plane's equation set to zero solves to height
    // = k times the distance inward from the base line. At b0 that is 0, and 1820 inward it is
    // 728.
    r.Plane = {-k * nx / s, 1 / s, -k * ny / s, k * (nx * b0.x + ny * b0.y) / s};
    plan.elements.WritePoints(face) = points;
    const model::ElementIndex m = model::NewElement(plan, model::LayerYaneModel);
    model::PlanElement& me = plan.elements.At(m);
    me.Flags = model::KindCode(model::KindYaneFace);
    me.SubType = 1;
    // BM_MakeYane3D hands this link to SetPartSource, so the model face has to name the LayerYane
    // face that holds the record.
    me.Link = face;
    // Taken before the points are moved away in the next statement; afterwards the size could not
    // be relied on.
    me.Count = static_cast<int16_t>(points.size());
    plan.elements.WritePoints(m) = std::move(points);
}

// A hip roof over x0..x0+w by y0..y0+d (w > d).
void AddHipRoof(model::Plan& plan, int32_t x0, int32_t y0, int32_t w, int32_t d) {
    // All four slopes are equal, so the hips run at 45 degrees in plan and the ridge ends lie h in
    // from the sides. With w = 5460 and d = 3640, h is 1820 and the ridge is 5460 - 2 * 1820 =
    // 1820 long; w equal to d would shrink it to a point.
    const int32_t h = d / 2, x1 = x0 + w, y1 = y0 + d;
    AddHipFace(plan, {{x0, y0}, {x1, y0}, {x1 - h, y0 + h}, {x0 + h, y0 + h}}, {x0, y0}, {x1, y0});
    AddHipFace(plan, {{x1, y0}, {x1, y1}, {x1 - h, y0 + h}}, {x1, y0}, {x1, y1});
    AddHipFace(plan, {{x1, y1}, {x0, y1}, {x0 + h, y0 + h}, {x1 - h, y0 + h}}, {x1, y1}, {x0, y1});
    AddHipFace(plan, {{x0, y1}, {x0, y0}, {x0 + h, y0 + h}}, {x0, y1}, {x0, y0});
}

// Keeps the plan together with the row and stamp objects that RemakeAllYane takes.
struct RoofBuildPlan {
    model::Plan plan;
    model::NoSheetRows rows;
    editor::GaisyuStamps stamps;
    std::vector<model::ElementIndex> faces;  // the model roof's faces

    RoofBuildPlan() {
        area_test::AddRoom(plan, model::kFloor1,
                           Modules({{0, 1},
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
                                    {0, 8}}),
                           area_test::Living);
        area_test::AddRoom(plan, model::kFloor2,
                           Modules({{1, 2},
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
                                    {1, 3}}),
                           area_test::Living);
        area_test::AddRoom(plan, model::kFloor3,
                           Modules({{5, 2},
                                    {7, 2},
                                    {7, 3},
                                    {9, 3},
                                    {9, 5},
                                    {7, 5},
                                    {7, 6},
                                    {5, 6},
                                    {5, 5},
                                    {3, 5},
                                    {3, 3},
                                    {5, 3}}),
                           area_test::Living);
        roofs::YaneRebuildLog log;
        // The same 60 goes to WallBuildEnv and to the peer's buffer distance below; change them
        // together to keep the comparison like for like. The log is not examined.
        roofs::RemakeAllYane(plan, rows, stamps, 60, log);
        // Two detached hip roofs (a garage and a shed) bring the model roof to 50 faces.
        AddHipRoof(plan, 14 * M, 0, 6 * M, 4 * M);
        AddHipRoof(plan, 14 * M, 6 * M, 5 * M, 3 * M);
        int16_t option = 1;
        for (model::ElementIndex i : model::LayerElements(plan, model::LayerYane)) {
            const model::PlanElement& e = plan.elements.At(i);
            // Other kinds on the layer and faces without a record are passed over and do not
            // advance the alternation.
            if (e.Kind() != model::KindYaneFace || !plan.records.YaneFaceRecords.Holds(e.KindIndex)) continue;
            plan.records.YaneFaceRecords[e.KindIndex].SuiheiNokiUra = option;
            option = option == 1 ? 2 : 1;
        }
        for (model::ElementIndex i : model::LayerElements(plan, model::LayerYaneModel))
            if (plan.elements.At(i).Kind() == model::KindYaneFace) faces.push_back(i);
    }
};

// Boost's default polygon is clockwise with its first point repeated at the end. The call to
// correct adds the closing point and reverses the ring if needed, so callers pass open outlines in
// either direction.
BenchPolygon ToBench(std::span<const Point> points) {
    BenchPolygon p;
    for (const Point q : points) p.outer().push_back({double(q.x), double(q.y)});
    bg::correct(p);
    return p;
}

void BM_MakeYane3D(benchmark::State& state) {
    RoofBuildPlan f;
    threed::Scene scene{f.plan};
    NoTextureFiles textures;
    threed::SceneBuilds builds{scene, textures};
    const threed::WallBuildEnv env{scene, builds, 60, false, nullptr};
    int64_t built = 0;
    for (auto _ : state) {
        // Without the reset the planes of each pass would pile up on the last, and the plane
        // counter would depend on the number of iterations. The reset is part of the measured
        // time.
        scene.Reset3DScene();
        built = 0;
        for (model::ElementIndex face : f.faces) {
            builds.SetPartSource(f.plan.elements.At(face).Link);
            built += roofs::MakeYane3D(env, face) != 0 ? 1 : 0;
        }
        benchmark::DoNotOptimize(scene.PlaneCount);
    }
    state.counters["faces"] = double(f.faces.size());
    state.counters["built"] = double(built);
    state.counters["planes"] = double(scene.PlaneCount - threed::Scene::PlaneBase);
}
BENCHMARK(BM_MakeYane3D)->Unit(benchmark::kMicrosecond);

// Per face its outline grown by half a wall (the wall region), and per level edge the strip reaching
// 800 in, less the floor's outline (the eaves slab's cut).
void BM_PeerBufferAndStripDifference(benchmark::State& state) {
    RoofBuildPlan f;
    struct Face {
        BenchPolygon outline;
        std::vector<BenchPolygon> strips;
        size_t floor;
    };
    std::vector<BenchPolygon> floors;
    // Pushed in the order floor 1, 2, 3 so that the index is SubType - 1. A floor with no outline
    // gets an empty polygon, and the difference then leaves its strips whole.
    for (model::FloorIndex floor : {model::kFloor1, model::kFloor2, model::kFloor3}) {
        const model::ElementIndex o = model::FindGaisyuElement(f.plan, floor);
        floors.push_back(f.plan.elements.Holds(o) ? ToBench(model::ElementVertices(f.plan.elements.At(o)))
                                                  : BenchPolygon{});
    }
    std::vector<Face> faces;
    for (model::ElementIndex i : f.faces) {
        const model::PlanElement& e = f.plan.elements.At(i);
        const auto v = model::ElementVertices(e);
        // SubType 1 to 3 gives index 0 to 2. Zero or less is clamped to 0 and a 4 wraps to 0, so
        // the lookup in floors stays in range.
        Face face{ToBench(v), {}, static_cast<size_t>(std::max(0, e.SubType - 1)) % 3};
        for (size_t k = 0; k < v.size(); ++k) {
            const Point p = v[k], q = v[(k + 1) % v.size()];
            const double dx = q.x - p.x, dy = q.y - p.y, l = std::sqrt(dx * dx + dy * dy);
            if (l == 0) continue;
            // An edge from (0, 0) to (910, 0) has the normal (0, 800), and its strip is the
            // rectangle up to y = 800. Hip and ridge edges get strips in the same way.
            const double nx = -dy / l * 800, ny = dx / l * 800;  // inward for outlines clockwise on screen
            BenchPolygon strip;
            for (const auto& [x, y] :
                 {std::pair{double(p.x), double(p.y)}, std::pair{double(q.x), double(q.y)},
                  std::pair{q.x + nx, q.y + ny}, std::pair{p.x + nx, p.y + ny}})
                strip.outer().push_back({x, y});
            bg::correct(strip);
            face.strips.push_back(std::move(strip));
        }
        faces.push_back(std::move(face));
    }
    size_t pieces = 0;
    for (auto _ : state) {
        pieces = 0;
        for (const Face& face : faces) {
            BenchMulti grown;
            // The high miter limit keeps corners sharp instead of cut off. The end and point
            // strategies must be passed too, though they matter for lines and points and not for
            // polygons.
            bg::buffer(face.outline, grown, bg::strategy::buffer::distance_symmetric<double>(60),
                       bg::strategy::buffer::side_straight(), bg::strategy::buffer::join_miter(100.0),
                       bg::strategy::buffer::end_flat(), bg::strategy::buffer::point_square());
            benchmark::DoNotOptimize(grown);
            for (const BenchPolygon& strip : face.strips) {
                BenchMulti out;
                // Adds nothing when the strip lies wholly inside the floor outline, and can add
                // several pieces when the outline cuts it apart.
                bg::difference(strip, floors[face.floor], out);
                pieces += out.size();
            }
        }
        benchmark::DoNotOptimize(pieces);
    }
    state.counters["faces"] = double(faces.size());
    state.counters["pieces"] = double(pieces);
}
BENCHMARK(BM_PeerBufferAndStripDifference)->Unit(benchmark::kMicrosecond);

}  // namespace
