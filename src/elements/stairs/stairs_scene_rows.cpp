/*
 * Registers the 3-D build step that makes all stairs in one call.
 */
#include "elements/stairs/stairs_scene_rows.h"

#include <cstdint>

#include "editor/editor.h"
#include "elements/stairs/kaidan_3d.h"
#include "model/scene_builder.h"

namespace stairs {

void AddStairsSceneBuilds(editor::Plugins& plugins) {
    plugins.AddSceneBuild(
        {model::SceneStage::Stairs, "stairs", [](editor::Editor& e, model::SceneBuilder& scene) {
             // Passes half the wall thickness, in whole units: 120 gives 60.
             MakeKaidan3DAll(e.plan, {scene, static_cast<int16_t>(e.app.heimen.KabeWidth / 2)});
             return platform::Status{};
         }});
}

}  // namespace stairs
