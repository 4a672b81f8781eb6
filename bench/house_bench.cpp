// The 3-D build of a generated three-storey house beside one render of what it built at 1024 x 768;
// the cut of 40 fittings out of 150 wall faces beside Boost.Geometry's difference of the same
// polygons; a frame with drop shadows beside the same frame without.
#include <benchmark/benchmark.h>

#include <QSize>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "editor/editor_fixture.h"
#include "elements/fittings/fitting_cut.h"
#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/records/kabe_types.h"
#include "model/records/kind_records.h"
#include "model/textures/texture_marks.h"
#include "platform/canvas_painter.h"
#include "support/boost_geometry.h"
#include "support/kind_scene_builds.h"
#include "threed/model/scene_builds.h"
#include "threed/model/texture_mark_apply.h"
#include "threed/model/wall_faces.h"
#include "threed/render/drop_shadows.h"
#include "threed/render/rastel_binding.h"
#include "threed/render/render_target.h"
#include "threed/render/renderer.h"
#include "threed/scene_assembly/build_home.h"
#include "threed/scene_assembly/make_3d_scene.h"

namespace {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;
using BMulti = bg::model::multi_polygon<BPolygon>;
using model::Point;

// Times scene building, rendering and the cutting of openings on generated geometry. One House,
// built on first use, serves both the build and the render benchmark: Make3DScene turns its plan
// into a scene reached through its BuildHome, and Render points a renderer at that same scene. The
// two cutting benchmarks share CutScene instead, whose rectangles become either scene faces with
// texture marks or Boost polygons. The loader passed to both setups returns 0 for every request,
// so the one picture is written straight into the plan's texture table.
class NoPictures final : public threed::TextureLoader {
  public:
    int16_t LoadTexture(std::string_view, std::string&) override { return 0; }
};

// One 256 x 256 grey picture that every face takes.
void OnePicture(model::Plan& plan) {
    model::TextureTable& t = plan.textures;
    // Entries, flags, count and capacity describe one table and have to agree, so all four are set
    // to a single slot.
    t.TextureEntries.assign(1, model::TextureEntry{});
    t.TextureFlags.assign(1, 0);
    t.TextureCount = 1;
    t.TextureCapacity = 1;
    model::TextureEntry& e = t.TextureEntries[0];
    e.Width = e.Height = 256;
    e.Loaded = -1;
    e.KeyColor = -1;
    e.Pixels.assign(256 * 256, 0x808080);
}

constexpr int32_t kWidth = 12000;
constexpr int32_t kDepth = 9000;

// Three floors of one outline, each with 40 wall lines across it and outdoor rooms at its front.
struct House : editor_testing::EditorFixture {
    // The storeys differ only in their layers. The picture table and the building heights are
    // filled first, and the scene side is bound last, once the plan is complete.
    House() {
        OnePicture(plan);
        plan.BukkenData.Kiso = 400;
        plan.BukkenData.Noki1 = 3400;
        plan.BukkenData.Noki2 = 6200;
        plan.BukkenData.Noki3 = 9000;
        plan.BukkenData.DouHeight = 1200;
        for (const model::FloorIndex f : model::kStoreys) {
            Add(model::KaiToGaisyuLayer(f), model::KindGaisyu,
                {{0, 0}, {kWidth, 0}, {kWidth, kDepth}, {0, kDepth}});
            for (int k = 0; k < 40; ++k) {
                // The lines stand 285 apart: k = 0 gives x = 300 and k = 39 gives 300 + 39 * 11400
                // / 40 = 11415, inside the 12000 width. Even lines run the full depth, odd ones
                // stop at 4500.
                const int32_t x = 300 + k * (kWidth - 600) / 40;
                const model::ElementIndex i = Add(model::KaiToGaisyuLayer(f), model::KindKabe,
                                                  {{x, 0}, {x, k % 2 == 0 ? kDepth : kDepth / 2}});
                plan.elements.At(i).KindIndex = model::NewKabeRecord(plan);
                model::KabeRecord& r = plan.records.KabeRecords[plan.elements.At(i).KindIndex];
                // k = 7, 15, 23, 31 and 39 take the other type with height 1100, five of the 40
                // lines on each floor. The rest keep height 0.
                r.Type = k % 8 == 7 ? model::KabeTypeTesuri : model::KabeTypeWall;
                r.Height = r.Height2 = k % 8 == 7 ? 1100 : 0;
            }
            // The room lies at negative y and shares the edge y = 0 with the outline, so it sits
            // against the building without overlapping it.
            const model::ElementIndex room = Add(model::KaiToRoomLayer(f), model::KindRoom,
                                                 {{0, -1820}, {kWidth, -1820}, {kWidth, 0}, {0, 0}});
            plan.elements.At(room).SubType = 0x80;
            plan.elements.At(room).KindIndex = model::NewRoomRecord(plan, room);
            plan.records.RoomRecords[plan.elements.At(room).KindIndex].YukaHeight = 150;
        }
        home.Bind(nullptr, &pictures);
        testing_support::AddKindSceneBuilds(plugins);
    }
    // Adds an element to the layer and returns its index, which callers use to attach a kind
    // record. Count is kept beside the stored points and must equal their number; it is 16 bits
    // wide, so a list may hold at most 32767 points.
    model::ElementIndex Add(model::LayerIndex layer, model::ElementKind kind,
                            const std::vector<Point>& points) {
        const model::ElementIndex i = model::NewElement(plan, layer);
        model::PlanElement& e = plan.elements.At(i);
        e.Flags = model::KindCode(kind);
        e.Count = static_cast<int16_t>(points.size());
        plan.elements.WritePoints(i) = points;
        return i;
    }
    // Declared before home, which is given its address, so it is destroyed after home.
    NoPictures pictures;
    threed::build::BuildHome home;
};

// The house is a function static: it is built once, on the first call, and every later benchmark
// run works on the same plan and scene.
House& TheHouse() {
    static House house;
    return house;
}

void BM_Make3DScene(benchmark::State& state) {
    House& h = TheHouse();
    for (auto _ : state) threed::build::Make3DScene(h.editor, h.home);
    // Read after the loop, so it reports the planes of the last build.
    state.counters["planes"] = h.home.SceneOf(h.plan).PlaneCount;
}
BENCHMARK(BM_Make3DScene)->Unit(benchmark::kMillisecond);

// Member order matters here: shadows is constructed from renderer and target from canvas, so each
// must follow the one it uses. The constructor builds the scene itself, which lets the render
// benchmark run without BM_Make3DScene having run first.
struct Render {
    Render() : renderer(TheHouse().home.SceneOf(TheHouse().plan)), canvas(QSize(1024, 768)), target(canvas) {
        threed::build::Make3DScene(TheHouse().editor, TheHouse().home);
        renderer.Rastel = &rastel;
        renderer.Shadows = &shadows;
        if (!renderer.AttachRenderTarget(&target).ok()) std::abort();
        renderer.SetShadingMode(-1);
        // The camera looks at the middle of the plan, (6000, 4500), at a height of 1500.
        renderer.Camera.LookAt = {kWidth / 2, 1500, kDepth / 2};
        renderer.Camera.ViewAngleX = 0.3;
    }
    threed::render::Renderer renderer;
    threed::render::RastelBinding rastel{KEST_PROGRAM_FOLDER};
    threed::render::DropShadows shadows{renderer};
    platform::ImageCanvas canvas;
    threed::render::ImageCanvasTarget target;
};

void BM_RenderHouse(benchmark::State& state) {
    // Both arguments share this one setup, made before timing starts. The shadow mode therefore
    // has to be set on every run, or the second argument would inherit the first one's.
    static Render r;
    r.renderer.Shadow.DropShadowMode = static_cast<int16_t>(state.range(0) != 0 ? -1 : 0);
    for (auto _ : state) r.renderer.RenderModelView(30);
}
BENCHMARK(BM_RenderHouse)->ArgName("shadows")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 15 wall planes of 10 faces each; 40 fittings, every other one on a wall's bottom edge.
struct CutScene {
    struct Rect {
        int32_t x0, y0, x1, y1, z;
    };
    // Each face is 3000 wide and each fitting starts 1000 into a face and is at most 1200 wide, so
    // it stays within one face. For example, j = 17 gives x = 4000 and z = 2000: it is odd, so it
    // spans 4000 to 5200 and 900 to 1800, a hole strictly inside the second face of the third
    // plane. No face receives two fittings.
    CutScene() {
        for (int plane = 0; plane < 15; ++plane)
            for (int k = 0; k < 10; ++k) walls.push_back({k * 3000, 0, k * 3000 + 3000, 2400, plane * 1000});
        for (int j = 0; j < 40; ++j) {
            const int32_t x = (j / 15) * 3000 + 1000, z = (j % 15) * 1000;
            fittings.push_back(j % 2 == 0 ? Rect{x, 0, x + 800, 2000, z} : Rect{x, 900, x + 1200, 1800, z});
        }
    }
    // Adds the rectangle as a polygon face and then marks that plane with its source number and
    // part kind. The mark needs the plane index, so the face has to come first.
    int32_t Face(threed::Scene& scene, threed::SceneBuilds& builds, const Rect& r, int16_t source,
                 int16_t kind) {
        const std::vector<model::ScenePoint> c{
            {r.x0, r.y0, r.z}, {r.x0, r.y1, r.z}, {r.x1, r.y1, r.z}, {r.x1, r.y0, r.z}};
        const int32_t plane = builds.AddPolygonFace(c, 0);
        threed::ApplyTextureMark(scene, pictures, source, kind, 1, plane);
        return plane;
    }
    void Build(threed::Scene& scene, threed::SceneBuilds& builds) {
        // The scene and the plan's texture marks are separate stores, so both are emptied;
        // otherwise each iteration would add its faces or marks to those of the one before.
        scene.Reset3DScene();
        model::PurgeTextureMarks(scene.plan());
        int16_t source = 0;
        for (const Rect& r : walls) Face(scene, builds, r, source++, threed::PartKindKabeFace);
        // A name before :: is looked up only among namespaces and types, so
        // fittings::PartKindFittingFace finds the namespace although a member vector has the same
        // name. Source numbers run on from the walls, 150 to 189.
        for (const Rect& r : fittings) Face(scene, builds, r, source++, fittings::PartKindFittingFace);
    }
    // Drops z, so callers must compare planes themselves. The first corner is repeated because the
    // polygon type uses closed rings.
    static BPolygon Box(const Rect& r) {
        BPolygon p;
        bg::assign_points(p, std::vector<BPoint>{{double(r.x0), double(r.y0)},
                                                 {double(r.x0), double(r.y1)},
                                                 {double(r.x1), double(r.y1)},
                                                 {double(r.x1), double(r.y0)},
                                                 {double(r.x0), double(r.y0)}});
        bg::correct(p);
        return p;
    }
    std::vector<Rect> walls, fittings;
    NoPictures pictures;
};

void BM_CutFittingFaces(benchmark::State& state) {
    CutScene cut;
    model::Plan plan;
    OnePicture(plan);
    threed::Scene scene(plan);
    threed::SceneBuilds builds(scene, cut.pictures);
    for (auto _ : state) {
        // The cut changes the scene, so each iteration needs fresh faces; the pause keeps their
        // making out of the measured time.
        state.PauseTiming();
        cut.Build(scene, builds);
        state.ResumeTiming();
        if (!fittings::CutFittingFaces({scene, cut.pictures, 60}).ok()) std::abort();
    }
    state.counters["planes"] = scene.PlaneCount;
}
BENCHMARK(BM_CutFittingFaces)->Unit(benchmark::kMicrosecond);

// The same cut by Boost.Geometry: each fitting against every wall polygon of its plane, a difference
// where they meet.
void BM_BoostCut(benchmark::State& state) {
    const CutScene cut;
    std::vector<BMulti> walls;
    for (const CutScene::Rect& r : cut.walls) walls.push_back(BMulti{CutScene::Box(r)});
    for (auto _ : state) {
        // Each iteration cuts a copy, so walls stays whole for the next one. The copying is part
        // of the measured time.
        std::vector<BMulti> left = walls;
        for (const CutScene::Rect& f : cut.fittings) {
            const BPolygon hole = CutScene::Box(f);
            for (size_t w = 0; w < cut.walls.size(); ++w) {
                // The cheap plane test comes first: of 40 * 150 = 6000 pairs only 40 * 10 = 400
                // reach the intersection test, and 40 of those lead to a difference.
                if (cut.walls[w].z != f.z || !bg::intersects(left[w], hole)) continue;
                // The difference reads left[w] while it writes its result, so the result goes to a
                // separate object and is moved in afterwards.
                BMulti out;
                bg::difference(left[w], hole, out);
                left[w] = std::move(out);
            }
        }
        benchmark::DoNotOptimize(left);
    }
}
BENCHMARK(BM_BoostCut)->Unit(benchmark::kMicrosecond);

}  // namespace
