/*
 * Registers the Make3DScene command and sets up the objects it works on. They are kept by the
 * plugins because the command refers to them after Register has returned.
 */
#include "threed/build/threed_plugin.h"

#include "editor/editor.h"
#include "editor/plugins.h"
#include "threed/build/build_home.h"
#include "threed/build/make_3d_scene.h"
#include "threed/plan_textures.h"
#include "threed/scene_home.h"

namespace threed::build {

void Register(editor::Plugins& plugins) {
    BuildHome& home = plugins.Keep<BuildHome>();
    PlanTextures& textures = plugins.Keep<PlanTextures>();
    // No texture loader yet; the command binds again with one at each run.
    home.Bind(&plugins.Keep<SceneHome>(), nullptr);
    plugins.AddCommand("Make3DScene", [&home, &textures](editor::Editor& e) {
        // The loader exists once the start-up settings bound the plan's textures.
        home.Bind(&e.plugins->Keep<SceneHome>(), textures.Loader());
        Make3DScene(e, home);
    });
}

}  // namespace threed::build
