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

// The plan's texture table holding `count` loaded pictures of side x side pixels.
inline void FillLoadedTextures(model::Plan& plan, int16_t count, int16_t side = 256) {
    auto& t = plan.textures;
    t.TextureEntries.assign(static_cast<size_t>(count) + 1, model::TextureEntry{});
    t.TextureFlags.assign(static_cast<size_t>(count) + 1, 0);
    t.TextureCount = count;
    t.TextureCapacity = count;
    for (model::TextureEntry& e : t.TextureEntries) {
        e.Width = e.Height = side;
        e.Loaded = -1;
    }
}

inline void NameSurfaceTexturesBySlot(model::Plan& plan) {
    auto& names = plan.exteriorTextures.SurfaceTextures;
    for (size_t i = 0; i < names.size(); ++i) names[i] = std::to_string(i);
}

}  // namespace testing_support
