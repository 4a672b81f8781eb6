#pragma once
// The open plan's texture store (planview::TextureStore) over the 3-D texture loader: bound to the run's
// plan and folders once the start-up settings are read.
#include <cstdint>
#include <memory>
#include <string_view>

#include "model/app.h"
#include "model/plan.h"
#include "planview/texture_store.h"
#include "threed/model/texture_loading.h"
#include "threed/model/texture_names.h"

namespace threed {

class PlanTextures final : public planview::TextureStore {
  public:
    // Reads tc.txt of the program folder and binds the loader to the plan.
    void Bind(const model::App& app, model::Plan& plan);

    // Before Bind nothing is loaded: 0 and no entry.
    int16_t LoadTexture(std::string_view name) override;
    // An entry named by a plan file is loaded by its name when first asked for.
    const model::TextureEntry* GetTextureEntry(int16_t index) override;

    const TextureNameTable& Names() const { return names_; }
    // The loader the builds load through; none before Bind.
    TextureLoader* Loader() { return loading_.get(); }

  private:
    TextureNameTable names_;
    model::Plan* plan_ = nullptr;
    std::unique_ptr<TextureLoading> loading_;
};

}  // namespace threed
