#pragma once
// The build's scene lent to the registry as model::SceneBuilder for as long as a build runs, so that
// the elements' steps build into it; what was lent before comes back after.
#include "editor/plugins.h"
#include "model/scene_builder.h"

namespace threed::build {

class LentScene {
  public:
    LentScene(editor::Plugins& plugins, model::SceneBuilder& scene)
        : plugins_(plugins), before_(plugins.Lent<model::SceneBuilder>()) {
        plugins_.Lend<model::SceneBuilder>(&scene);
    }
    ~LentScene() { plugins_.Lend<model::SceneBuilder>(before_); }
    LentScene(const LentScene&) = delete;
    LentScene& operator=(const LentScene&) = delete;

  private:
    editor::Plugins& plugins_;
    model::SceneBuilder* before_;
};

}  // namespace threed::build
