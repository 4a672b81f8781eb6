#include "threed/threed_plugin.h"

#include "editor/plugins.h"
#include "threed/plan_textures.h"

namespace threed {

void Register(editor::Plugins& plugins) {
    PlanTextures& textures = plugins.Keep<PlanTextures>();
    plugins.Lend<planview::TextureStore>(&textures);
    plugins.AddEnvironmentStep([&textures](model::App& app, const editor::Plugins& registry) {
        if (model::Plan* plan = registry.Lent<model::Plan>()) textures.Bind(app, *plan);
    });
}

}  // namespace threed
