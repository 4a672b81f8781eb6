/*
 * Lends the plan's texture store to the registry, adds the commands that show and hide the
 * exterior in 3-D, and binds the textures to the open plan in an environment step.
 */
#include "threed/threed_plugin.h"

#include <utility>

#include "editor/command_keys.h"
#include "editor/editor.h"
#include "editor/plugins.h"
#include "threed/model/texture_mark_apply.h"
#include "threed/plan_textures.h"
#include "threed/scene_home.h"

namespace threed {

void Register(editor::Plugins& plugins) {
    PlanTextures& textures = plugins.Keep<PlanTextures>();
    plugins.Lend<planview::TextureStore>(&textures);
    SceneHome& scenes = plugins.Keep<SceneHome>();
    for (const auto& [key, visible] :
         {std::pair{editor::keys::kShowGaikou3D, true}, std::pair{editor::keys::kHideGaikou3D, false}}) {
        const bool show = visible;
        plugins.AddCommand(key, [&scenes, show](editor::Editor& e) {
            // A plan without a scene has nothing to switch; none is made for it.
            if (Scene* scene = scenes.Of(e.plan)) SetGaikou3DVisible(*scene, show);
        });
    }
    plugins.AddEnvironmentStep([&textures](model::App& app, const editor::Plugins& registry) {
        // With no plan lent, the textures stay unbound.
        if (model::Plan* plan = registry.Lent<model::Plan>()) textures.Bind(app, *plan);
    });
}

}  // namespace threed
