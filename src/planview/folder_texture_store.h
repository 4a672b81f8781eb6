#pragma once
// The plain texture store: a picture read by its file name as it is (BMP, JPEG, PNG), first under the
// program folder, then under the texture folder, each name resolved inside its folder. It fills the
// entries of the plan's texture table, one per name; the 3-D work replaces it with its full loader.
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "model/textures/texture_list.h"
#include "planview/texture_store.h"

namespace planview {

// A picture wider or higher than this is not loaded: texture sides are 16-bit, and tiles this large
// would never repeat on a floor anyway.
inline constexpr int kMaxTextureSide = 4096;

class FolderTextureStore final : public TextureStore {
  public:
    FolderTextureStore(model::TextureTable& table, std::filesystem::path programFolder,
                       std::filesystem::path textureFolder)
        : table_(table), programFolder_(std::move(programFolder)), textureFolder_(std::move(textureFolder)) {}

    // Names that differ only in their last three characters or in case share one entry (wall.bmp,
    // Wall.JPG), as the texture table keys them.
    int16_t LoadTexture(std::string_view name) override;
    const model::TextureEntry* GetTextureEntry(int16_t index) override;

  private:
    void LoadPicture(model::TextureEntry& entry) const;

    model::TextureTable& table_;
    std::filesystem::path programFolder_;
    std::filesystem::path textureFolder_;
};

}  // namespace planview
