// The openings pass of a one-storey house of 200 fittings and 300 wall faces (150 wall lines, each with
// its two long faces), as the wall builders call it face by face: the pass of the build, which walks the
// floor's fittings for every face, beside the same pass finding each face's fittings through a
// Boost.Geometry rtree of their midpoints (built once, as a store's index would be kept), in the same
// run. Each iteration rebuilds the wall faces and cuts the same openings into them. Goal: the walk
// within 1.5 times the rtree pass. The walk is kept: in a Release build 6.1 ms beside 5.1 ms (1.19
// times), the faces' vertex search costing more than finding the fittings.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "elements/fittings/kabe_kaikou.h"
#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/plan.h"
#include "model/records/kind_records.h"
#include "platform/prompt.h"
#include "summary/engine_db.h"
#include "threed/model/model_files.h"
#include "threed/model/plane_builders.h"
#include "threed/model/scene_builds.h"

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/index/rtree.hpp>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using BPoint = bg::model::d2::point_xy<double>;
using BBox = bg::model::box<BPoint>;
using Midpoint = std::pair<BPoint, model::ElementIndex>;
using model::Point;

constexpr int kRows = 10;
constexpr int kSegments = 15;  // wall lines per row, 3000 long
constexpr int32_t kSegment = 3000;
constexpr int16_t kHalf = 60;

class NoPictures final : public threed::TextureLoader {
  public:
    int16_t LoadTexture(std::string_view, std::string&) override { return 0; }
};

struct Face {
    Point p, q;
};

struct House {
    House() {
        plan.textures.TextureEntries.assign(1, model::TextureEntry{});
        plan.textures.TextureEntries[0].Width = plan.textures.TextureEntries[0].Height = 256;
        plan.textures.TextureEntries[0].Loaded = -1;
        plan.BukkenData.Kiso = 400;
        plan.BukkenData.Noki1 = 3400;
        // A fitting in the middle of every wall line, 50 more at the start of every third.
        for (int row = 0; row < kRows; ++row) {
            for (int s = 0; s < kSegments; ++s) {
                const int32_t y = row * 3000, x = s * kSegment;
                faces.push_back({{x, y + kHalf}, {x + kSegment, y + kHalf}});
                faces.push_back({{x + kSegment, y - kHalf}, {x, y - kHalf}});
                Fitting({x + 655, y}, {x + 2345, y});
                if ((row * kSegments + s) % 3 == 0) Fitting({x + 100, y}, {x + 600, y});
            }
        }
        for (const model::ElementIndex e : fittings) {
            const std::span<const Point> ends = model::ElementVertices(plan.elements.At(e));
            tree.insert({BPoint((ends[0].x + ends[1].x) / 2.0, (ends[0].y + ends[1].y) / 2.0), e});
        }
    }
    void Fitting(Point a, Point b) {
        const model::ElementIndex i = model::NewElement(plan, model::KaiToTateguLayer(model::kFloor1));
        model::PlanElement& e = plan.elements.At(i);
        e.Flags = model::KindCode(model::KindTategu);
        e.Count = 2;
        plan.elements.WritePoints(i) = {a, b};
        e.KindIndex = model::NewTateguRecord(plan);
        model::TateguRecord& r = plan.records.TateguRecords[e.KindIndex];
        r.Owner = i;
        r.Type = 0;
        r.Maisu = 2;
        r.Width = static_cast<int16_t>(b.x - a.x);
        r.Height = 1100;
        fittings.push_back(i);
    }
    // The wall faces anew, each a plane 0 to 2800 high.
    std::vector<int32_t> WallFaces() {
        scene.Reset3DScene();
        std::vector<int32_t> planes;
        for (const Face& f : faces) {
            const std::array<model::Vertex3, 4> c{
                model::Vertex3{f.p.x, 400, f.p.y}, model::Vertex3{f.q.x, 400, f.q.y},
                model::Vertex3{f.q.x, 3200, f.q.y}, model::Vertex3{f.p.x, 3200, f.p.y}};
            int16_t count = 4;
            planes.push_back(threed::AddFittedPlane(scene, c, count, -1, 0, 0, 2800, 0).value());
        }
        return planes;
    }

    model::Plan plan;
    threed::Scene scene{plan};
    NoPictures textures;
    threed::SceneBuilds builds{scene, textures};
    threed::ModelImport import;
    platform::SilentPrompt prompt;
    threed::PartFiles files{scene, textures, import, prompt, {}, {}};
    summary::EngineDatabase db;  // not open: no catalogue names
    fittings::OpeningBuildEnv env{scene, builds, files, db, kHalf, 2 * kHalf, false};
    std::vector<Face> faces;
    std::vector<model::ElementIndex> fittings;
    bgi::rtree<Midpoint, bgi::quadratic<16>> tree;
};

House& TheHouse() {
    static House h;
    return h;
}

void BM_OpeningsWalk(benchmark::State& state) {
    House& h = TheHouse();
    for (auto _ : state) {
        const std::vector<int32_t> planes = h.WallFaces();
        fittings::KabeKaikou openings(h.env);
        for (size_t i = 0; i < h.faces.size(); ++i)
            openings.BuildKabeKaikou(model::kFloor1, h.faces[i].p, h.faces[i].q, planes[i], 0);
        benchmark::DoNotOptimize(h.scene.PlaneCount);
    }
    state.counters["planes"] = h.scene.PlaneCount;
}

void BM_OpeningsRtree(benchmark::State& state) {
    House& h = TheHouse();
    std::vector<Midpoint> found;
    std::vector<model::ElementIndex> candidates;
    for (auto _ : state) {
        const std::vector<int32_t> planes = h.WallFaces();
        fittings::KabeKaikou openings(h.env);
        for (size_t i = 0; i < h.faces.size(); ++i) {
            const Face& f = h.faces[i];
            const double reach = kHalf + 3;
            const BBox box(BPoint(std::min(f.p.x, f.q.x) - reach, std::min(f.p.y, f.q.y) - reach),
                           BPoint(std::max(f.p.x, f.q.x) + reach, std::max(f.p.y, f.q.y) + reach));
            found.clear();
            h.tree.query(bgi::covered_by(box), std::back_inserter(found));
            candidates.clear();
            for (const Midpoint& m : found) candidates.push_back(m.second);
            // The layer's order, so that both passes emit the same faces.
            std::sort(candidates.begin(), candidates.end(),
                      [](model::ElementIndex a, model::ElementIndex b) { return a.value() < b.value(); });
            openings.BuildKabeKaikouOf(model::kFloor1, f.p, f.q, planes[i], 0, candidates);
        }
        benchmark::DoNotOptimize(h.scene.PlaneCount);
    }
    state.counters["planes"] = h.scene.PlaneCount;
}

BENCHMARK(BM_OpeningsWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpeningsRtree)->Unit(benchmark::kMillisecond);

}  // namespace
