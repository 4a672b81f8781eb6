// The wall builders over a generated three-storey house: 40 wall lines a floor across the three
// floors' outlines, under 60 roof strips over the top floor, and the outlines' own walls. Its roof-face
// probes run beside Boost.Geometry's within on the same faces prebuilt as polygons, answering the same
// points.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "elements/walls/outline_walls.h"
#include "elements/walls/wall_solids.h"
#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/plan.h"
#include "model/records/kind_records.h"
#include "model/textures/texture_list.h"
#include "model/yane_face_at.h"
#include "support/scene_faces.h"
#include "threed/model/scene_builds.h"

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;
using model::Point;

constexpr int32_t kWidth = 12000;
constexpr int32_t kDepth = 9000;
constexpr int kStrips = 30;  // a side: 60 faces

// Answers 0 for every picture name and leaves the string it is handed alone, so the timed build
// reads no image files through this loader.
class NoPictures final : public threed::TextureLoader {
  public:
    int16_t LoadTexture(std::string_view, std::string&) override { return 0; }
};

model::ElementIndex Add(model::Plan& plan, model::LayerIndex layer, model::ElementKind kind, int16_t subType,
                        const std::vector<Point>& points) {
    return testing_support::AddPlanElement(plan, layer, kind, subType, points);
}

struct House {
    House() {
        // One 256 x 256 picture for every face.
        plan.textures.TextureEntries.assign(1, model::TextureEntry{});
        plan.textures.TextureEntries[0].Width = plan.textures.TextureEntries[0].Height = 256;
        plan.textures.TextureEntries[0].Loaded = -1;
        plan.BukkenData.Kiso = 400;
        plan.BukkenData.Noki1 = 3400;
        plan.BukkenData.Noki2 = 6200;
        plan.BukkenData.Noki3 = 9000;
        plan.BukkenData.DouHeight = 1200;
        plan.BukkenData.DouSasi = 100;
        // The same rectangle serves each floor. The outlines are pushed in the order of kStoreys,
        // and BM_WallBuild relies on that order when it finds a floor's outline at slot minus one.
        const std::vector<Point> outline{{0, 0}, {kWidth, 0}, {kWidth, kDepth}, {0, kDepth}};
        for (const model::FloorIndex f : model::kStoreys)
            outlines.push_back(Add(plan, model::KaiToGaisyuLayer(f), model::KindGaisyu, 0, outline));
        // Strips across the ridge line y = kDepth / 2, each side rising toward it by 0.4.
        const int32_t step = kWidth / kStrips, ridge = kDepth / 2;
        // With a step of 400 the first strip runs from -600 to 400 and the last from 11600 to
        // 12600, so the roof overhangs both ends by 600. The strips between are 400 wide and share
        // their edges exactly, leaving no gap or overlap.
        for (int s = 0; s < kStrips; ++s) {
            const int32_t x0 = s * step - (s == 0 ? 600 : 0),
                          x1 = (s + 1) * step + (s == kStrips - 1 ? 600 : 0);
            for (const bool north : {true, false}) {
                const int32_t y0 = north ? -600 : ridge, y1 = north ? ridge : kDepth + 600;
                const std::vector<Point> face{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
                const model::ElementIndex i = Add(plan, model::LayerYane, model::KindYaneFace, 3, face);
                model::PlanElement& e = plan.elements.At(i);
                // The face and its record are linked both ways: KindIndex leads from the element
                // to the record, and Owner leads back.
                e.KindIndex = model::NewYaneFaceRecord(plan);
                model::YaneFaceRecord& r = plan.records.YaneFaceRecords[e.KindIndex];
                r.Owner = i;
                r.Koubai = 0.4;
                // The two base lines run in opposite directions along the walls at y = 0 and y =
                // kDepth, so the roof rises on the same hand of each.
                r.BaseLine = north ? std::array<Point, 2>{Point{x1, 0}, Point{x0, 0}}
                                   : std::array<Point, 2>{Point{x0, kDepth}, Point{x1, kDepth}};
                // Taking the second number as the factor of the height, the north plane is 0.4 y
                // high and the south one 3600 - 0.4 y. Both give 0 on their base line and 1800 at
                // the ridge, y = 4500, so the sides meet there. A change of slope has to be made
                // here and in Koubai together.
                r.Plane = north ? std::array<double, 4>{0, -1, 0.4, 0}
                                : std::array<double, 4>{0, -1, -0.4, 0.4 * kDepth};
                // Kept with the very corners given to the plan, so that the Boost run tests
                // identical faces.
                faces.push_back(face);
            }
        }
        // 40 wall lines a floor: 20 across, 20 along, each stopping short of the outline.
        for (int k = 0; k < 20; ++k) {
            // Multiplying before dividing lands the last line exactly on the far margin: x goes
            // 300, 900, up to 11700, and y goes 300, 742, up to 8700, where the uneven step of
            // 8400 / 19 is cut to whole units.
            const int32_t x = 300 + k * (kWidth - 600) / 19, y = 300 + k * (kDepth - 600) / 19;
            walls.push_back({Point{x, 100}, Point{x, kDepth - 100}});
            walls.push_back({Point{100, y}, Point{kWidth - 100, y}});
        }
    }
    model::Plan plan;
    std::vector<model::ElementIndex> outlines;
    std::vector<std::vector<Point>> faces;
    std::vector<std::array<Point, 2>> walls;
};

// Times a whole rebuild, with the clearing of the scene inside the timed loop. Without that reset
// the planes of one pass would pile up on those of the pass before.
void BM_WallBuild(benchmark::State& state) {
    House house;
    threed::Scene scene(house.plan);
    NoPictures textures;
    threed::SceneBuilds builds(scene, textures);
    const threed::WallBuildEnv env{scene, builds, 60, false, nullptr};
    for (auto _ : state) {
        scene.Reset3DScene();
        // The wall lines are not elements of the plan, so a running number stands in as their
        // source. It starts again with each pass and goes on across the floors, 1 to 40 on the
        // first and 41 to 80 on the second.
        int16_t source = 0;
        for (const model::FloorIndex f : model::kStoreys) {
            for (const auto& w : house.walls) {
                builds.SetPartSource(model::ElementIndex{++source});
                walls::BuildKabeSolid(env, f, w[0], w[1], 0, 0, 0, -1);
            }
            builds.SetPartSource(house.outlines[f.slot() - 1]);
            walls::BuildGaisyuKabe(env, f, house.outlines[f.slot() - 1]);
        }
        benchmark::DoNotOptimize(scene.PlaneCount);
    }
    // Read after the last pass, so it counts the faces of one build, less the planes below
    // PlaneBase.
    state.counters["faces"] = scene.PlaneCount - threed::Scene::PlaneBase;
}

// Points every 50 along the walls of the top floor, 85 beside them as the profiles probe.
std::vector<Point> ProbePoints(const House& house) {
    std::vector<Point> points;
    for (const auto& w : house.walls) {
        const int32_t dx = w[1].x - w[0].x, dy = w[1].y - w[0].y;
        // The longer extent sets the count, as one of the two is zero. A line of 8800 gives n =
        // 176 and 177 points with both ends; one of 11800 gives 237. Twenty of each make 8280
        // points.
        const int32_t n = std::max(std::abs(dx), std::abs(dy)) / 50;
        for (int32_t k = 0; k <= n; ++k)
            points.push_back(
                {w[0].x + dx * k / n + (dy != 0 ? 85 : 0), w[0].y + dy * k / n + (dx != 0 ? 85 : 0)});
    }
    return points;
}

// Probes through the plan's own list of roof faces. The count starts from zero in each pass, so
// the counter shows the hits of a single pass.
void BM_RoofProbes(benchmark::State& state) {
    const House house;
    const std::vector<Point> points = ProbePoints(house);
    const model::ElementIndex head = house.plan.elements.LayerHeads[model::LayerYane].Head;
    int64_t found = 0;
    for (auto _ : state) {
        found = 0;
        // Each search resumes at the element after the last hit, so further faces over the same
        // point are counted too, until the finder returns kNoElement.
        for (const Point& p : points)
            for (model::ElementIndex f =
                     model::FindYaneFaceAtPoint(house.plan, head, p, model::kFloor3, 0, false);
                 f != model::kNoElement;
                 f = model::FindYaneFaceAtPoint(house.plan, house.plan.elements.At(f).LayerNext, p,
                                                model::kFloor3, 0, false))
                ++found;
        benchmark::DoNotOptimize(found);
    }
    state.counters["hits"] = double(found);
    state.counters["points"] = double(points.size());
}

void BM_BoostWithin(benchmark::State& state) {
    const House house;
    const std::vector<Point> points = ProbePoints(house);
    std::vector<BPolygon> polygons;
    for (const auto& face : house.faces) {
        BPolygon p;
        for (const Point& q : face) bg::append(p.outer(), BPoint(q.x, q.y));
        // Boost's default polygon is clockwise and closed; correct turns the ring round where
        // needed and repeats its first corner at the end, which within depends on.
        bg::correct(p);
        polygons.push_back(p);
    }
    int64_t found = 0;
    for (auto _ : state) {
        found = 0;
        // Face corners are whole numbers, so the half unit keeps a probe off every edge, where
        // within would answer false. A probe at x = 400, on the edge of two strips, is tested at
        // 400.5 and falls in the second alone.
        for (const Point& p : points)
            for (const BPolygon& polygon : polygons)
                if (bg::within(BPoint(p.x + 0.5, p.y + 0.5), polygon)) ++found;
        benchmark::DoNotOptimize(found);
    }
    state.counters["hits"] = double(found);
    state.counters["points"] = double(points.size());
}

}  // namespace

BENCHMARK(BM_WallBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoofProbes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoostWithin)->Unit(benchmark::kMicrosecond);
