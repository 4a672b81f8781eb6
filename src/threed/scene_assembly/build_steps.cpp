/*
 * Builds the 3-D scene of a plan in one fixed sequence: RunBuildSteps empties the scene, lets the
 * registered kinds' rows place roofs and handrails, then adds roof faces, slabs, foundation,
 * walls, stairs, exterior and ground, and cuts the fittings last. The steps share one BuildRun,
 * which carries the plan, the scene, its builder and the variant's switches. Steps that walk plan
 * elements name each element through Source before they build from it. Two results pass on: roof
 * faces store their plane numbers in the plan's records, and exteriorAreaBuilt tells LayGround
 * whether a ground is still needed.
 */
#include "threed/scene_assembly/build_steps.h"

#include <exception>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/plugins.h"
#include "elements/placed_parts/exterior_parts.h"
#include "elements/placed_parts/ground_3d.h"
#include "elements/rooms/room_slab_3d.h"
#include "elements/walls/outline_walls.h"
#include "elements/walls/wall_parts_3d.h"
#include "elements/walls/wall_solids.h"
#include "model/element_chain.h"
#include "model/floor_height_at.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"
#include "model/geometry/polygon_offset.h"
#include "model/outline/floor_outline.h"
#include "model/records/kabe_types.h"
#include "model/textures/texture_marks.h"
#include "platform/check.h"
#include "summary/engine_db.h"
#include "threed/model/fitting_cut.h"
#include "threed/model/kabe_kaikou.h"
#include "threed/model/model_files.h"
#include "threed/model/model_import.h"
#include "threed/model/part_builders.h"
#include "threed/model/ridge_caps.h"
#include "threed/model/roof_solids.h"

namespace threed::build {

namespace {

// The bit is tested by mask, so the other bits of SubType do not matter.
constexpr int16_t kOutdoorFloorBit = 0x80;

// What slabs, porch posts, foundation and ground are built with; unlike WallEnv it carries neither
// the scene nor the openings.
PartBuildEnv PartEnv(BuildRun& run) {
    return {run.builds, run.e.app.heimen.KabeHalfWidth, run.e.app.aboSwitch};
}

// RunBuildSteps sets run.openings before its first step, because the environment made here hands
// it to the wall and roof builders.
WallBuildEnv WallEnv(BuildRun& run) {
    return {run.scene, run.builds, run.e.app.heimen.KabeHalfWidth, run.e.app.aboSwitch, run.openings};
}

// A copy, so the points stay valid whatever a builder does to the plan's elements while it uses
// them.
std::vector<model::Point> PointsOf(const model::Plan& plan, model::ElementIndex i) {
    const std::span<const model::Point> points = model::ElementVertices(plan.elements.At(i));
    return {points.begin(), points.end()};
}

// Makes element i the source of what is built next, so the call has to come before the build call.
// The result is dropped because no step here restores an earlier source.
void Source(BuildRun& run, model::ElementIndex i) {
    static_cast<void>(run.builds.SetPartSource(i));
}

// Exactly a room with no flag bit set, on an outdoor floor.
bool IsOutdoorFloorRoom(const model::PlanElement& e) {
    // Flags is compared whole and SubType by its bit: Flags 1 with SubType 0x81 passes, while
    // Flags 3 or SubType 0x01 does not.
    return e.Flags == 1 && (e.SubType & kOutdoorFloorBit) != 0;
}

// Null when KindIndex names no record, so callers test the pointer before they read the type. It
// points into the plan's own table.
const model::KabeRecord* KabeOf(const model::Plan& plan, const model::PlanElement& e) {
    const auto& records = plan.records.KabeRecords;
    return records.Holds(e.KindIndex) ? &records[e.KindIndex] : nullptr;
}

// A room without a record counts as height 0 and still gets its slab.
int16_t YukaHeightOf(const model::Plan& plan, const model::PlanElement& e) {
    const auto& records = plan.records.RoomRecords;
    return records.Holds(e.KindIndex) ? records[e.KindIndex].YukaHeight : int16_t{0};
}

// One slab for each outdoor floor room in the floor's room layer. Porches and balconies share this
// and differ in base, texture slot and smallOffset. The texture file is looked up once, since it
// depends on the slot and not on the room, and the room's own height is passed beside the base,
// not added to it here.
void BuildSlabs(BuildRun& run, model::FloorIndex floor, int32_t base, int16_t slot, bool smallOffset) {
    const model::Plan& plan = run.e.plan;
    const std::string texture = run.builds.SurfaceTextureFile(slot);
    for (const model::ElementIndex i : model::LayerElements(plan, model::KaiToRoomLayer(floor))) {
        const model::PlanElement& e = plan.elements.At(i);
        if (!IsOutdoorFloorRoom(e)) continue;
        Source(run, i);
        const std::vector<model::Point> points = PointsOf(plan, i);
        rooms::MakeRoomSlab3D(plan, PartEnv(run), points, base, YukaHeightOf(plan, e), texture, smallOffset);
    }
}

// Builds one wall line by the type of its record, with the first two vertices as its ends. An
// element without a record or with fewer than two points builds nothing, nor does a type the
// switch does not list. The caller has already set the source, and region may be null.
void BuildWallLine(BuildRun& run, model::FloorIndex floor, model::ElementIndex i,
                   const platform::PolygonRegion* region) {
    const model::Plan& plan = run.e.plan;
    const model::PlanElement& e = plan.elements.At(i);
    const model::KabeRecord* kabe = KabeOf(plan, e);
    const std::vector<model::Point> points = PointsOf(plan, i);
    if (kabe == nullptr || points.size() < 2) return;
    const model::Point p = points[0], q = points[1];
    const bool first = floor == model::kFloor1;
    // Porch posts are not among the tested types, so they are built wherever they stand, even when
    // the variant wants outside walls only.
    const bool outsideTested = kabe->Type == model::KabeTypeWall || kabe->Type == model::KabeTypeTesuri ||
                               kabe->Type == model::KabeTypeSagarikabe;
    if (outsideTested && run.variant.wallsOutsideOnly && !walls::IsKabeOutsideRegion(region, plan, i)) return;
    const WallBuildEnv env = WallEnv(run);
    switch (kabe->Type) {
        case model::KabeTypeTesuri: {
            // Above floor 1 the panel stands on its floor's level and has the height of its
            // record.
            if (!first) {
                walls::BuildTesuriPanel(env, p, q, model::GetKaiFloorLevel(plan, floor), kabe->Height);
            } else if (run.variant.tesuri == Floor1Tesuri::FromFloorSurface) {
                // Only the returned height is used. It is taken at the midpoint of the line, so
                // one base serves the whole panel even where the floor height changes along it.
                model::ElementIndex room;
                const int32_t base = model::GetYukaHeightAt(plan, model::Midpoint(p, q),
                                                            model::KaiToRoomLayer(floor), floor, room);
                walls::BuildTesuriPanel(env, p, q, base, kabe->Height);
            } else {
                // The panel starts at 0 and is made taller by the floor level, which puts its top
                // where it would be if it stood on that level: a level of 500 and a Height of 1100
                // give a panel of 1600.
                walls::BuildTesuriPanel(env, p, q, 0,
                                        model::GetKaiFloorLevel(plan, model::kFloor1) + kabe->Height);
            }
            break;
        }
        case model::KabeTypePorchHasira:
            // A post stands at a single point, so q is not used, and lines of this type on higher
            // floors build nothing.
            if (first) walls::MakePorchHasira3D(plan, PartEnv(run), p);
            break;
        case model::KabeTypeSagarikabe:
            walls::BuildSagarikabe(env, floor, p, q, kabe->Height);
            break;
        case model::KabeTypeWall:
            // On floor 1 the amount by which Height2 passes Height goes along as well: Height 2700
            // and Height2 3000 give 300. Higher floors pass 0.
            walls::BuildKabeSolid(env, floor, p, q, kabe->Height, first ? kabe->Height2 - kabe->Height : 0, 0,
                                  -1);
            break;
        default:
            break;
    }
}

// The progress point, a step that throws, or a failed status, ends the run in RunBuildSteps.
void Progress(BuildRun& run, int16_t k) {
    // The callback may be empty; the build then runs without reporting.
    if (run.progress) run.progress(k);
}

// The kinds' rows of the stage in their order; the first that fails or throws ends the build, named.
platform::Status RunSceneRows(BuildRun& run, model::SceneStage stage) {
    for (const editor::SceneBuildRow* row : run.e.plugins->SceneBuildsOf(stage)) {
        platform::Status built;
        try {
            built = row->build(run.e, run.builds);
        } catch (const std::exception& failure) {
            // The row's name goes in front here and RunBuildSteps adds its own prefix when it
            // catches this, so a failure "x" in a row "Roof" reads "3-D build: Roof: x".
            throw std::runtime_error(row->name + ": " + failure.what());
        }
        if (!built.ok()) return platform::Error(row->name + ": " + built.error().message);
    }
    return {};
}

}  // namespace

// The scene is emptied first, since a reset after the rows had run would wipe what they built. The
// texture marks are purged only when both stages have succeeded.
platform::Status PrepareScene(BuildRun& run) {
    run.scene.Reset3DScene();
    KEST_TRY(RunSceneRows(run, model::SceneStage::RoofsRemade));
    KEST_TRY(RunSceneRows(run, model::SceneStage::HandrailsPlaced));
    model::PurgeTextureMarks(run.e.plan);
    return {};
}

// Each model face (its Link the roof face whose record holds the plane) under that face as its source;
// several model faces of one roof face share its keys, and the record keeps the last one's top plane.
void BuildRoofFaces(BuildRun& run) {
    model::Plan& plan = run.e.plan;
    const WallBuildEnv env = WallEnv(run);
    for (const model::ElementIndex i : model::LayerElements(plan, model::LayerYaneModel)) {
        const model::PlanElement& e = plan.elements.At(i);
        // roofFacePoints is the least number of vertices a model face needs in this variant; faces
        // with fewer are skipped.
        if (e.Kind() != model::KindYaneFace || e.Count < run.variant.roofFacePoints) continue;
        // The way to the record goes from the model face over Link to the roof face and over its
        // KindIndex to the record. If either step leads nowhere the face is not built, as there
        // would be no place to keep its plane.
        const model::ElementIndex face = e.Link;
        if (!plan.elements.Holds(face)) continue;
        const model::RecordIndex record = plan.elements.At(face).KindIndex;
        auto& faces = plan.records.YaneFaceRecords;
        if (!faces.Holds(record)) continue;
        Source(run, face);
        faces[record].PlaneIndex = static_cast<int16_t>(MakeYane3D(env, i));
    }
}

// Walks the roof layer itself, not the model layer BuildRoofFaces uses. That layer is not split by
// floor, so each element's SubTypeFloor tells the builder which floor its wall belongs to.
void BuildRoofSideWalls(BuildRun& run) {
    const model::Plan& plan = run.e.plan;
    for (const model::ElementIndex i : model::LayerElements(plan, model::LayerYane)) {
        const model::PlanElement& e = plan.elements.At(i);
        if (e.Kind() != model::KindYaneKabe) continue;
        const std::vector<model::Point> points = PointsOf(plan, i);
        if (points.size() < 2) continue;
        Source(run, i);
        walls::BuildYaneSideKabe(WallEnv(run), e.SubTypeFloor(), points[0], points[1]);
    }
}

void BuildPorches(BuildRun& run) {
    BuildSlabs(run, model::kFloor1, 0, kPorchTextureSlot, false);
}

// The base is the level of the floor below: floor 2 asks for the level of floor 1, floor 3 for
// that of floor 2. So floor has to be 2 or higher.
void BuildBalconies(BuildRun& run, model::FloorIndex floor) {
    const model::Plan& plan = run.e.plan;
    const int32_t base = model::GetKaiLevel(plan, model::FloorIndex{static_cast<int16_t>(floor.value() - 1)});
    int16_t slot = kVerandaTextureSlot;
    // By band, the slab takes the outer wall texture for the height of its base: with a DouHeight
    // of 3000, a base of 2999 takes kGaiheki1Slot and a base of 3000 already takes kGaiheki2Slot.
    if (run.variant.balcony == BalconyTexture::ByBand)
        slot = base < plan.BukkenData.DouHeight ? kGaiheki1Slot : kGaiheki2Slot;
    BuildSlabs(run, floor, base, slot, true);
}

// The foundation follows the outline of floor 1 and the wall lines of type KabeTypeWall; lines of
// other types in the same layer get none.
void BuildFoundation(BuildRun& run) {
    const model::Plan& plan = run.e.plan;
    for (const model::ElementIndex i : model::LayerElements(plan, model::KaiToGaisyuLayer(model::kFloor1))) {
        const model::PlanElement& e = plan.elements.At(i);
        // Set before the kind is known, so an element that builds nothing is also the source until
        // the next one takes over.
        Source(run, i);
        bool foundation = e.Kind() == model::KindGaisyu;
        if (e.Kind() == model::KindKabe) {
            const model::KabeRecord* kabe = KabeOf(plan, e);
            foundation = kabe != nullptr && kabe->Type == model::KabeTypeWall;
        }
        if (!foundation) continue;
        const std::vector<model::Point> points = PointsOf(plan, i);
        walls::MakeKiso3D(plan, PartEnv(run), points);
    }
}

// Goes through the floor's outline layer once or twice. With outlinesFirst the first pass builds
// the outlines and the second only the wall lines; without it one pass builds both in layer order.
// The two opposite tests of outlinesFirst keep an outline from being built twice.
void BuildFloorWalls(BuildRun& run, model::FloorIndex floor) {
    const model::Plan& plan = run.e.plan;
    const model::LayerIndex layer = model::KaiToGaisyuLayer(floor);
    std::optional<platform::PolygonRegion> region;
    // The region stays unset when the variant builds all walls or the floor has no outline.
    if (run.variant.wallsOutsideOnly) {
        const model::ElementIndex outline = model::FindGaisyuElement(plan, floor);
        if (plan.elements.Holds(outline))
            region = model::MakePolygonRegion(model::ElementVertices(plan.elements.At(outline)),
                                              run.e.app.heimen.KabeHalfWidth);
    }
    // An unset or invalid region becomes a null pointer for the outside test. Otherwise it points
    // into the local region, which lives until the loops are done.
    const platform::PolygonRegion* inside = region && region->Valid() ? &*region : nullptr;
    if (run.variant.outlinesFirst) {
        for (const model::ElementIndex i : model::LayerElements(plan, layer)) {
            Source(run, i);
            if (plan.elements.At(i).Kind() == model::KindGaisyu)
                walls::BuildGaisyuKabe(WallEnv(run), floor, i);
        }
    }
    for (const model::ElementIndex i : model::LayerElements(plan, layer)) {
        Source(run, i);
        const model::ElementKind kind = plan.elements.At(i).Kind();
        if (kind == model::KindGaisyu && !run.variant.outlinesFirst)
            walls::BuildGaisyuKabe(WallEnv(run), floor, i);
        if (kind == model::KindKabe) BuildWallLine(run, floor, i, inside);
    }
}

// By now the roof faces and the walls are in the scene, and the face records hold their planes.
platform::Status BuildRoofAttachments(BuildRun& run) {
    return RunSceneRows(run, model::SceneStage::RoofAttachments);
}

void BuildRidgeCapsStep(BuildRun& run) {
    BuildMuneCaps(WallEnv(run));
}

platform::Status BuildStairs(BuildRun& run) {
    return RunSceneRows(run, model::SceneStage::Stairs);
}

void BuildExterior(BuildRun& run) {
    if (!run.variant.buildsGaikou) return;
    const model::Plan& plan = run.e.plan;
    // Checked only after the early return, because a variant without an exterior needs no parts
    // reader.
    KEST_CHECK(run.parts != nullptr);
    const fixtures::GaikouBuildEnv env{run.scene, run.builds, *run.parts, run.e.app.aboSwitch};
    for (const model::ElementIndex i : model::LayerElements(plan, model::LayerGaikou)) {
        const model::ElementKind kind = plan.elements.At(i).Kind();
        if (kind == model::KindGaikouPart) {
            Source(run, i);
            platform::Discard(fixtures::BuildGaikouPart(env, i),
                              "a part that does not read builds what it read");
        } else if (kind == model::KindGaikouArea) {
            Source(run, i);
            fixtures::BuildGaikouArea(env, i);
            // Only an area sets the flag; an exterior made of parts alone still leaves LayGround
            // to lay the ground.
            run.exteriorAreaBuilt = true;
        }
    }
}

// Has to run after BuildExterior, whose flag it reads.
void LayGround(BuildRun& run) {
    if (run.variant.groundAlways || !run.exteriorAreaBuilt) fixtures::MakeGround3D(PartEnv(run));
}

// Leaving the cutting out counts as success. It is the last step, so it works on a scene with all
// other faces in place.
platform::Status CutFittings(BuildRun& run) {
    if (!run.variant.cutsFittings || run.e.app.aboSwitch) return {};
    return CutFittingFaces({run.scene, run.textures, run.e.app.heimen.KabeHalfWidth});
}

// The readers and the openings are locals that run.openings and run.parts point to, so the steps
// that use them have to run within this call.
platform::Status RunBuildSteps(BuildRun& run) {
    const model::App& app = run.e.app;
    ModelImport import;
    PartFiles files{run.scene, run.textures, import, app.prompt, app.dataFolder, app.programFolder};
    PartReading reading{run.scene, run.textures, import, app.dataFolder, app.programFolder};
    // Without the engine database the catalogue names nothing: openings take the type's picture.
    summary::EngineDatabase noCatalogue;
    summary::EngineDatabase* lent = run.e.plugins->Lent<summary::EngineDatabase>();
    KabeKaikou openings(OpeningBuildEnv{run.scene, run.builds, files, lent != nullptr ? *lent : noCatalogue,
                                        app.heimen.KabeHalfWidth, app.heimen.KabeWidth, app.aboSwitch});
    run.openings = &openings;
    run.parts = &reading;
    try {
        KEST_TRY(PrepareScene(run));
        BuildRoofFaces(run);
        Progress(run, 1);
        BuildRoofSideWalls(run);
        Progress(run, 2);
        BuildPorches(run);
        Progress(run, 3);
        BuildBalconies(run, model::kFloor2);
        Progress(run, 4);
        BuildBalconies(run, model::kFloor3);
        Progress(run, 5);
        BuildFoundation(run);
        Progress(run, 6);
        for (const model::FloorIndex floor : {model::kFloor1, model::kFloor2, model::kFloor3}) {
            BuildFloorWalls(run, floor);
            // Floors 1, 2 and 3 report 7, 8 and 9, between the foundation's 6 and the roof
            // attachments' 10.
            Progress(run, static_cast<int16_t>(6 + floor.value()));
        }
        KEST_TRY(BuildRoofAttachments(run));
        Progress(run, 10);
        BuildRidgeCapsStep(run);
        KEST_TRY(BuildStairs(run));
        BuildExterior(run);
        // The maximum, 11 for the scene build and 18 for the whole model, is reported before the
        // ground is laid and the fittings are cut.
        Progress(run, run.variant.progressMaximum);
        LayGround(run);
        KEST_TRY(CutFittings(run));
    } catch (const std::exception& failure) {
        // The scene may be half built here; its plane count is mirrored all the same before the
        // reason is returned.
        run.scene.MirrorPlaneCount();
        return platform::Error(std::string("3-D build: ") + failure.what());
    }
    run.scene.MirrorPlaneCount();
    // Set last, so a build that stopped on the way never counts as ready.
    run.e.plan.wide.Model3DReady = -1;
    return {};
}

}  // namespace threed::build
