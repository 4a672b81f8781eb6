#pragma once
// The initial textures of the surface slots: the slots the dialog shows tab by tab, the InitPers.dat
// file new plans start from, and what the answer about the faces' own textures does to the marks.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/plan.h"
#include "platform/result.h"
#include "threed/model/scene_store.h"

namespace threed {

inline constexpr std::string_view kInitialTexturesFile = "InitPers.dat";

struct InitialTextureSlot {
    int16_t slot;
    std::string_view caption;  // the slot's name, or the caption the その他 tab gives it
    int16_t column;            // 0 left, 1 right
};

struct InitialTextureTab {
    std::string_view caption;
    std::vector<InitialTextureSlot> rows;  // top to bottom
    bool house;                            // a drawing of the house points at the parts
};

// The five tabs in order; slots 24 to 29 have no place.
const std::vector<InitialTextureTab>& InitialTextureTabs();

// 30 lines, each slot's name in double quotes, CP932 with CR LF.
std::string InitialTexturesText(const model::ExteriorTextureSet& set);
// The file of the data folder, through the atomic save.
platform::Status WriteInitialTextures(const std::filesystem::path& dataFolder,
                                      const model::ExteriorTextureSet& set);

// TextureRemoveMsgForm's answer.
enum class TextureRemoveAnswer : int16_t { Keep = 0, RemoveAll = 1, KeepFittings = 2, Cancel = 3 };
inline constexpr int16_t kFittingPartKind = 20;

// RemoveAll drops every mark, KeepFittings all but those of fitting faces (whose hash is rebuilt); both
// drop the scene's faces, which the next build makes again with the new textures. The others keep all.
void ApplyTextureRemoveAnswer(model::Plan& plan, Scene* scene, TextureRemoveAnswer answer);

}  // namespace threed
