/*
 * Connects the scene build to the registry: a command builds the perspective scene, and a window
 * step supplies builders and an elevation renderer to output. The build home, texture and output
 * objects are kept by the registry, while the parts that refer to an editor live in an object tied
 * to the plan window and are withdrawn by its destructor.
 */
#include "threed/scene_assembly/threed_plugin.h"

#include "editor/command_keys.h"
#include "editor/editor.h"
#include "editor/plugins.h"
#include "editor/services/builder_hand_over.h"
#include "threed/plan_textures.h"
#include "threed/scene_assembly/build_home.h"
#include "threed/scene_assembly/make_3d_scene.h"
#include "threed/scene_assembly/output_elevations.h"
#include "threed/scene_assembly/td_class.h"
#include "threed/scene_home.h"

namespace threed::build {

void Register(editor::Plugins& plugins) {
    BuildHome& home = plugins.Keep<BuildHome>();
    PlanTextures& textures = plugins.Keep<PlanTextures>();
    // No texture loader is at hand yet, so the command and makeBuilder each bind again, with the
    // current loader, before they build.
    home.Bind(&plugins.Keep<SceneHome>(), nullptr);
    plugins.AddCommand(editor::keys::kMake3DScene, [&home, &textures](editor::Editor& e) {
        // The loader exists once the start-up settings bound the plan's textures.
        home.Bind(&e.plugins->Keep<SceneHome>(), textures.Loader());
        Make3DScene(e, home);
    });
    RegisterOutputModel(plugins);
}

namespace {

// While a plan window lives: its builders for output, and the renderer of its elevations.
class OutputParts {
  public:
    OutputParts(editor::Editor& e, print::OutputModel& model, BuildHome& home, PlanTextures& textures)
        : plugins_(*e.plugins),
          model_(model),
          elevations_(e.plugins->Keep<SceneHome>(), e.app.programFolder) {
        // Holds the editor by reference, so it must not be called once the window is gone; the
        // destructor clears it for that reason.
        model_.makeBuilder = [&e, &home, &textures]() -> std::shared_ptr<print::OutputBuilder> {
            home.Bind(&e.plugins->Keep<SceneHome>(), textures.Loader());
            return std::make_shared<TDClass>(e, home);
        };
        plugins_.Lend<print::ElevationRenderer>(&elevations_);
        print::OutputModel* kept = &model_;
        // The returned scope lasts as long as the caller keeps the pointer; its type is hidden
        // behind void, yet the shared pointer still destroys it properly.
        plugins_.Keep<editor::BuilderHandOver>().hold = [kept]() -> std::shared_ptr<void> {
            return std::make_shared<print::FreshBuilderScope>(kept);
        };
    }
    ~OutputParts() {
        // The ways to obtain a builder are closed first and the registered builder is dropped
        // last. The lent renderer is withdrawn while elevations_ still exists, as members are
        // destroyed after this body.
        plugins_.Keep<editor::BuilderHandOver>().hold = nullptr;
        plugins_.Lend<print::ElevationRenderer>(nullptr);
        model_.makeBuilder = nullptr;
        // A builder still registered refers to the window's editor.
        model_.PrintTDClass.reset();
    }
    OutputParts(const OutputParts&) = delete;
    OutputParts& operator=(const OutputParts&) = delete;

  private:
    editor::Plugins& plugins_;
    print::OutputModel& model_;
    OutputElevations elevations_;
};

}  // namespace

void RegisterOutputModel(editor::Plugins& plugins) {
    print::OutputModel& model = plugins.Keep<print::OutputModel>();
    BuildHome& home = plugins.Keep<BuildHome>();
    PlanTextures& textures = plugins.Keep<PlanTextures>();
    plugins.AddWindowStep([&model, &home, &textures](editor::Editor& e) -> std::shared_ptr<void> {
        return std::make_shared<OutputParts>(e, model, home, textures);
    });
}

}  // namespace threed::build
