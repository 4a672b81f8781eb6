#pragma once
// The run's one 3-D scene, made for the plan that asks for it first and made again for another plan.
#include <memory>

#include "model/plan.h"
#include "threed/model/scene_store.h"

namespace threed {

class SceneHome {
  public:
    Scene& For(model::Plan& plan) {
        if (!scene_ || &scene_->plan() != &plan) scene_ = std::make_unique<Scene>(plan);
        return *scene_;
    }
    // The scene of the plan when one was made for it.
    Scene* Of(const model::Plan& plan) { return scene_ && &scene_->plan() == &plan ? scene_.get() : nullptr; }

  private:
    std::unique_ptr<Scene> scene_;
};

}  // namespace threed
