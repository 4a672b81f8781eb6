#pragma once
// Texture names to entries of the plan's texture table: "@kind:fallback" names, sharing by name, the
// search of the texture folders with a placeholder as last resort, power-of-two sides and the
// attribute files (.atd, default.atd).
#include <QImage>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "model/plan.h"
#include "platform/result.h"
#include "threed/model/texture_loader.h"
#include "threed/model/texture_names.h"

namespace threed {

// Copies at most height rows of width pixels of the picture, as 0x00RRGGBB, top row first, into
// pixels, which holds width x height entries at least.
platform::Status GetBitmapPixels(const QImage& image, int32_t width, int32_t height,
                                 std::span<int32_t> pixels);

struct TextureFolders {
    std::filesystem::path programFolder;
    std::filesystem::path textureRoot;
    std::filesystem::path dataFolder;
};

// The key two names share an entry by: the name without its last three characters, in lower case.
std::string TextureShareKey(std::string_view name);

class TextureLoading final : public TextureLoader {
  public:
    TextureLoading(model::Plan& plan, TextureFolders folders, bool aboSwitch, const TextureNameTable& names)
        : plan_(plan), folders_(std::move(folders)), aboSwitch_(aboSwitch), names_(names) {}

    // The entry of the name, loaded once; a file that cannot be read gives the placeholder under the
    // name asked for. Names resolve only under the three folders and the caller's folder. A call made
    // while one runs loads nothing and gives 0.
    int16_t LoadTexture(std::string_view name, std::string& folder) override;

  private:
    int16_t Load(std::string_view name, std::string& folder);

    model::Plan& plan_;
    TextureFolders folders_;
    bool aboSwitch_ = false;
    const TextureNameTable& names_;
    bool loading_ = false;
};

}  // namespace threed
