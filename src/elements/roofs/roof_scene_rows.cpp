/*
 * Registers the roof's part of the scene building as four rows, each with its stage: faces, side
 * walls, roof parts and ridge caps. RoofRow wraps three of them in a build context and hands back
 * that context's status, while the roof parts work on the scene builder directly. Building the
 * faces also writes to the plan, as each roof face's record receives the index of its plane.
 */
#include "elements/roofs/roof_scene_rows.h"

#include <span>

#include "editor/editor.h"
#include "elements/roofs/ridge_caps.h"
#include "elements/roofs/roof_3d.h"
#include "elements/roofs/roof_solids.h"
#include "elements/walls/wall_solids.h"
#include "model/element_chain.h"
#include "model/scene_builder.h"
#include "threed/model/scene_build_context.h"

namespace roofs {
namespace {

using threed::SceneBuildContext;

// Refers to the context's scene and builds, so it is only good while that context lives.
threed::WallBuildEnv WallEnv(const editor::Editor& e, SceneBuildContext& c) {
    return {c.scene, c.builds, e.app.heimen.KabeHalfWidth, e.app.aboSwitch, c.openings.get()};
}

// Each model face (its Link the roof face whose record holds the plane) under that face as its source;
// several model faces of one roof face share its keys, and the record keeps the last one's top plane.
void BuildRoofFaces(editor::Editor& e, SceneBuildContext& c) {
    model::Plan& plan = e.plan;
    const threed::WallBuildEnv env = WallEnv(e, c);
    for (const model::ElementIndex i : model::LayerElements(plan, model::LayerYaneModel)) {
        const model::PlanElement& el = plan.elements.At(i);
        if (el.Kind() != model::KindYaneFace || el.Count < c.variant.roofFacePoints) continue;
        const model::ElementIndex face = el.Link;
        // The link may name a face that is gone, or one without a record; such a model face is
        // skipped, since its plane could not be found.
        if (!plan.elements.Holds(face)) continue;
        const model::RecordIndex record = plan.elements.At(face).KindIndex;
        auto& faces = plan.records.YaneFaceRecords;
        if (!faces.Holds(record)) continue;
        // Set before the build, because planes are keyed under the part source that is current
        // when they are counted.
        static_cast<void>(c.builds.SetPartSource(face));
        faces[record].PlaneIndex = static_cast<int16_t>(MakeYane3D(env, i));
    }
}

void BuildRoofSideWalls(editor::Editor& e, SceneBuildContext& c) {
    const model::Plan& plan = e.plan;
    for (const model::ElementIndex i : model::LayerElements(plan, model::LayerYane)) {
        const model::PlanElement& el = plan.elements.At(i);
        if (el.Kind() != model::KindYaneKabe) continue;
        const std::span<const model::Point> points = model::ElementVertices(el);
        // The wall is built between the first two points, so both must exist.
        if (points.size() < 2) continue;
        static_cast<void>(c.builds.SetPartSource(i));
        walls::BuildYaneSideKabe(WallEnv(e, c), el.SubTypeFloor(), points[0], points[1]);
    }
}

template <typename Build>
editor::SceneBuildRow RoofRow(model::SceneStage stage, const char* name, Build build) {
    // The build is captured by value, as the row is called long after this function has returned.
    return {stage, name, [build](editor::Editor& e, model::SceneBuilder& scene) {
                return threed::WithBuildContext(scene, [&](SceneBuildContext& c) { build(e, c); });
            }};
}

}  // namespace

void AddRoofSceneBuilds(editor::Plugins& plugins) {
    plugins.AddSceneBuild(RoofRow(model::SceneStage::RoofFaces, "roof faces", BuildRoofFaces));
    plugins.AddSceneBuild(RoofRow(model::SceneStage::RoofSideWalls, "roof side walls", BuildRoofSideWalls));
    // The dormers, chimneys and roof windows once the walls stand.
    plugins.AddSceneBuild(
        {model::SceneStage::RoofAttachments, "roof parts", [](editor::Editor& e, model::SceneBuilder& scene) {
             MakeYaneParts3D(e.plan, {scene, e.app.aboSwitch});
             return platform::Status{};
         }});
    plugins.AddSceneBuild(
        RoofRow(model::SceneStage::RidgeCaps, "ridge caps",
                [](editor::Editor& e, SceneBuildContext& c) { BuildMuneCaps(WallEnv(e, c)); }));
}

}  // namespace roofs
