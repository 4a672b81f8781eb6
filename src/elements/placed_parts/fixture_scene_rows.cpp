/*
 * Adds two stages to the 3-D build, linked by the context's exteriorAreaBuilt flag. BuildExterior
 * walks the exterior layer and sets the flag when it meets an area; LayGround reads it to decide
 * whether a general ground is still needed. The exterior row therefore has to run before the
 * ground row.
 */
#include "elements/placed_parts/fixture_scene_rows.h"

#include "editor/editor.h"
#include "elements/placed_parts/exterior_parts.h"
#include "elements/placed_parts/ground_3d.h"
#include "model/element_chain.h"
#include "model/scene_builder.h"
#include "threed/model/part_builders.h"
#include "threed/model/scene_build_context.h"

namespace fixtures {
namespace {

void BuildExterior(const editor::Editor& e, threed::SceneBuildContext& c) {
    if (!c.variant.buildsGaikou) return;
    const model::Plan& plan = e.plan;
    const GaikouBuildEnv env{c.scene, c.builds, c.parts, e.app.aboSwitch};
    for (const model::ElementIndex i : model::LayerElements(plan, model::LayerGaikou)) {
        const model::ElementKind kind = plan.elements.At(i).Kind();
        if (kind == model::KindGaikouPart) {
            static_cast<void>(c.builds.SetPartSource(i));
            platform::Discard(BuildGaikouPart(env, i), "a part that does not read builds what it read");
        } else if (kind == model::KindGaikouArea) {
            static_cast<void>(c.builds.SetPartSource(i));
            BuildGaikouArea(env, i);
            // Set for areas only: a plan with nothing but parts still gets its ground.
            c.exteriorAreaBuilt = true;
        }
    }
}

void LayGround(const editor::Editor& e, threed::SceneBuildContext& c) {
    // With groundAlways off, one exterior area suppresses the ground; with it on, the ground is
    // laid regardless.
    if (c.variant.groundAlways || !c.exteriorAreaBuilt)
        MakeGround3D({c.builds, e.app.heimen.KabeHalfWidth, e.app.aboSwitch});
}

template <typename Build>
editor::SceneBuildRow ExteriorRow(model::SceneStage stage, const char* name, Build build) {
    // The build function is captured by value because the row outlives this call.
    return {stage, name, [build](editor::Editor& e, model::SceneBuilder& scene) {
                return threed::WithBuildContext(scene, [&](threed::SceneBuildContext& c) { build(e, c); });
            }};
}

}  // namespace

void AddFixtureSceneBuilds(editor::Plugins& plugins) {
    plugins.AddSceneBuild(ExteriorRow(model::SceneStage::Exterior, "exterior", BuildExterior));
    plugins.AddSceneBuild(ExteriorRow(model::SceneStage::Ground, "ground", LayGround));
}

}  // namespace fixtures
