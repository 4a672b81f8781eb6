#pragma once
// Texture names that are surface slot numbers, so that a face's texture index tells its slot.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/plan.h"
#include "threed/model/texture_loader.h"

namespace testing_support {

class SlotNumberTextures final : public threed::TextureLoader {
  public:
    int16_t LoadTexture(std::string_view name, std::string&) override {
        return name.empty() ? int16_t{0} : static_cast<int16_t>(std::stoi(std::string(name)));
    }
};

inline void NameSurfaceTexturesBySlot(model::Plan& plan) {
    auto& names = plan.exteriorTextures.SurfaceTextures;
    for (size_t i = 0; i < names.size(); ++i) names[i] = std::to_string(i);
}

}  // namespace testing_support
