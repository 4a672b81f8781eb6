/*
 * Connects the wall builders to the stages of the 3-D build. One row makes the foundation strips
 * and one row per floor makes the outline walls and wall lines. When a stage runs, its row opens a
 * build context, wraps it with the editor in a WallRun and walks the floor's layer. For each
 * element the part source is set first and the faces are built after it, because the builders mark
 * their faces under the current source. The scene variant decides the order of outlines and lines
 * and which lines are left out.
 */
#include "elements/walls/wall_scene_rows.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "editor/editor.h"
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
#include "model/records/kind_records.h"
#include "model/scene_builder.h"
#include "threed/model/part_builders.h"
#include "threed/model/scene_build_context.h"

namespace walls {
namespace {

using threed::SceneBuildContext;

// Holds only references, so it must not outlive the build call it was made for. The environments
// are put together afresh at each request from the editor's current settings, and the openings
// builder is lent to them as a plain pointer.
struct WallRun {
    editor::Editor& e;
    SceneBuildContext& c;

    const model::Plan& plan() const { return e.plan; }
    threed::WallBuildEnv WallEnv() const {
        return {c.scene, c.builds, e.app.heimen.KabeHalfWidth, e.app.aboSwitch, c.openings.get()};
    }
    threed::PartBuildEnv PartEnv() const { return {c.builds, e.app.heimen.KabeHalfWidth, e.app.aboSwitch}; }
    void Source(model::ElementIndex i) const { static_cast<void>(c.builds.SetPartSource(i)); }
};

// Copies the vertices out, so the caller keeps no view into the plan's store while it adds faces.
std::vector<model::Point> PointsOf(const model::Plan& plan, model::ElementIndex i) {
    const std::span<const model::Point> points = model::ElementVertices(plan.elements.At(i));
    return {points.begin(), points.end()};
}

// Gives null when the element's index has no record; callers must test for it before reading the
// type.
const model::KabeRecord* KabeOf(const model::Plan& plan, const model::PlanElement& e) {
    const auto& records = plan.records.KabeRecords;
    return records.Holds(e.KindIndex) ? &records[e.KindIndex] : nullptr;
}

void BuildFoundation(const WallRun& run) {
    const model::Plan& plan = run.plan();
    for (const model::ElementIndex i : model::LayerElements(plan, model::KaiToGaisyuLayer(model::kFloor1))) {
        const model::PlanElement& e = plan.elements.At(i);
        run.Source(i);
        // The layer mixes outlines with all sorts of wall lines. Outlines and plain walls stand on
        // a strip, while handrails, hanging walls and porch posts get none from here.
        bool foundation = e.Kind() == model::KindGaisyu;
        if (e.Kind() == model::KindKabe) {
            const model::KabeRecord* kabe = KabeOf(plan, e);
            foundation = kabe != nullptr && kabe->Type == model::KabeTypeWall;
        }
        if (!foundation) continue;
        const std::vector<model::Point> points = PointsOf(plan, i);
        MakeKiso3D(plan, run.PartEnv(), points);
    }
}

void BuildWallLine(const WallRun& run, model::FloorIndex floor, model::ElementIndex i,
                   const platform::PolygonRegion* region) {
    const model::Plan& plan = run.plan();
    const threed::SceneVariant& variant = run.c.variant;
    const model::PlanElement& e = plan.elements.At(i);
    const model::KabeRecord* kabe = KabeOf(plan, e);
    const std::vector<model::Point> points = PointsOf(plan, i);
    if (kabe == nullptr || points.size() < 2) return;
    const model::Point p = points[0], q = points[1];
    const bool first = floor == model::kFloor1;
    // Porch posts are not in this list, so they are built even when the variant keeps only walls
    // outside the outline.
    const bool outsideTested = kabe->Type == model::KabeTypeWall || kabe->Type == model::KabeTypeTesuri ||
                               kabe->Type == model::KabeTypeSagarikabe;
    if (outsideTested && variant.wallsOutsideOnly && !IsKabeOutsideRegion(region, plan, i)) return;
    const threed::WallBuildEnv env = run.WallEnv();
    switch (kabe->Type) {
        case model::KabeTypeTesuri: {
            if (!first) {
                // On the upper floors the panel stands on the floor's own level, whatever the
                // variant says.
                BuildTesuriPanel(env, p, q, model::GetKaiFloorLevel(plan, floor), kabe->Height);
            } else if (variant.tesuri == threed::Floor1Tesuri::FromFloorSurface) {
                model::ElementIndex room;
                // The surface is looked up once, under the middle of the line, and the whole panel
                // stands level on it. The room found on the way is not used.
                const int32_t base = model::GetYukaHeightAt(plan, model::Midpoint(p, q),
                                                            model::KaiToRoomLayer(floor), floor, room);
                BuildTesuriPanel(env, p, q, base, kabe->Height);
            } else {
                // Here the panel reaches down to height 0 and its top still lies Height above the
                // floor level. With a level of 500 and a Height of 1100 it runs from 0 to 1600.
                BuildTesuriPanel(env, p, q, 0, model::GetKaiFloorLevel(plan, model::kFloor1) + kabe->Height);
            }
            break;
        }
        case model::KabeTypePorchHasira:
            // A post needs one position only, the line's first point, and is made on the first
            // floor alone.
            if (first) MakePorchHasira3D(plan, run.PartEnv(), p);
            break;
        case model::KabeTypeSagarikabe:
            BuildSagarikabe(env, floor, p, q, kabe->Height);
            break;
        case model::KabeTypeWall:
            // On the first floor Height2 gives the top and the lift raises the foot to match. With
            // Height 2400 and Height2 2700 the lift is 300, so the wall runs from 300 to 2700
            // above the foundation level.
            BuildKabeSolid(env, floor, p, q, kabe->Height, first ? kabe->Height2 - kabe->Height : 0, 0, -1);
            break;
        default:
            break;
    }
}

void BuildFloorWalls(const WallRun& run, model::FloorIndex floor) {
    const model::Plan& plan = run.plan();
    const threed::SceneVariant& variant = run.c.variant;
    const model::LayerIndex layer = model::KaiToGaisyuLayer(floor);
    std::optional<platform::PolygonRegion> region;
    if (variant.wallsOutsideOnly) {
        const model::ElementIndex outline = model::FindGaisyuElement(plan, floor);
        if (plan.elements.Holds(outline))
            region = model::MakePolygonRegion(model::ElementVertices(plan.elements.At(outline)),
                                              run.e.app.heimen.KabeHalfWidth);
    }
    // Without a usable region the pointer stays null, which the test reads as outside, so no wall
    // is dropped. It points into the local region and is good only within this function.
    const platform::PolygonRegion* inside = region && region->Valid() ? &*region : nullptr;
    // With outlinesFirst all outline walls are emitted before any wall line; otherwise both come
    // in layer order. The second loop skips outlines in the first case, so none is built twice.
    if (variant.outlinesFirst) {
        for (const model::ElementIndex i : model::LayerElements(plan, layer)) {
            run.Source(i);
            if (plan.elements.At(i).Kind() == model::KindGaisyu) BuildGaisyuKabe(run.WallEnv(), floor, i);
        }
    }
    for (const model::ElementIndex i : model::LayerElements(plan, layer)) {
        run.Source(i);
        const model::ElementKind kind = plan.elements.At(i).Kind();
        if (kind == model::KindGaisyu && !variant.outlinesFirst) BuildGaisyuKabe(run.WallEnv(), floor, i);
        if (kind == model::KindKabe) BuildWallLine(run, floor, i, inside);
    }
}

// A row of the walls over the build's context.
template <typename Build>
editor::SceneBuildRow WallRow(model::SceneStage stage, const char* name, Build build) {
    // The builder is captured by value because the row is kept and run after this function has
    // returned; the context lives only for the one call.
    return {stage, name, [build](editor::Editor& e, model::SceneBuilder& scene) {
                return threed::WithBuildContext(scene, [&](SceneBuildContext& c) { build(WallRun{e, c}); });
            }};
}

}  // namespace

void AddWallSceneBuilds(editor::Plugins& plugins) {
    plugins.AddSceneBuild(WallRow(model::SceneStage::Foundation, "foundation", BuildFoundation));
    const std::pair<model::SceneStage, model::FloorIndex> floors[] = {
        {model::SceneStage::Floor1Walls, model::kFloor1},
        {model::SceneStage::Floor2Walls, model::kFloor2},
        {model::SceneStage::Floor3Walls, model::kFloor3}};
    for (const auto& row : floors) {
        // The floor is copied for the lambda, since the loop's row is gone by the time the stage
        // runs.
        const model::FloorIndex floor = row.second;
        plugins.AddSceneBuild(
            WallRow(row.first, "walls", [floor](const WallRun& run) { BuildFloorWalls(run, floor); }));
    }
}

}  // namespace walls
