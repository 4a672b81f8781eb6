#pragma once
// What the builds keep for the run: the scene of the open plan with its builder and the texture loader
// they load through.
#include <memory>

#include "model/plan.h"
#include "threed/model/scene_builds.h"
#include "threed/model/scene_store.h"
#include "threed/model/texture_loader.h"
#include "threed/scene_home.h"

namespace threed::build {

// Loads nothing: the textures of a run whose loader is not bound yet.
class NoTextures final : public TextureLoader {
  public:
    int16_t LoadTexture(std::string_view name, std::string& folder) override {
        static_cast<void>(name);
        static_cast<void>(folder);
        return 0;
    }
};

class BuildHome {
  public:
    // The scenes and the loader are the run's; the home only refers to them.
    void Bind(SceneHome* scenes, TextureLoader* textures) {
        scenes_ = scenes;
        textures_ = textures;
    }
    Scene& SceneOf(model::Plan& plan) {
        Scene& scene = scenes_ != nullptr ? scenes_->For(plan) : Own(plan);
        if (!builds_ || &builds_->scene != &scene) builds_ = std::make_unique<Builds>(scene, Textures());
        return scene;
    }
    // The builder of the scene SceneOf gave last.
    SceneBuilds& Builder() { return builds_->builds; }
    TextureLoader& Textures() { return textures_ != nullptr ? *textures_ : none_; }

  private:
    struct Builds {
        Builds(Scene& s, TextureLoader& t) : scene(s), builds(s, t) {}
        Scene& scene;
        SceneBuilds builds;
    };
    Scene& Own(model::Plan& plan) { return own_.For(plan); }

    SceneHome* scenes_ = nullptr;
    TextureLoader* textures_ = nullptr;
    SceneHome own_;
    NoTextures none_;
    std::unique_ptr<Builds> builds_;
};

}  // namespace threed::build
