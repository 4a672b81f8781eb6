#pragma once
// The floor texture of a room-list entry shown in a small box: the picture fitted and centred, or one
// of three texts saying why there is none.
#include <filesystem>
#include <string_view>

#include "platform/canvas.h"

namespace rooms {

enum class TexturePreview { NotSet, Missing, Unreadable, Drawn };

// The texture file a stored name stands for: under the program folder, else under the texture folder
// (heimen.ini [Program] TEXT, where the texture browser's names lie) when one is given; '\' separators,
// any case; an absolute name or ".." finds nothing. Empty when refused; the program folder's path
// when the file is in neither.
std::filesystem::path TextureFileOf(const std::filesystem::path& programFolder, std::string_view name,
                                    const std::filesystem::path& textureFolder = {});

// Clears the box (a canvas measured in pixels) and shows the texture named by the label text:
// "未設定" for none, "ファイル不在" when no file is there, "不正なファイル" when it is no picture.
TexturePreview DrawTexturePreview(platform::Canvas& box, const std::filesystem::path& programFolder,
                                  std::string_view label, const std::filesystem::path& textureFolder = {});

}  // namespace rooms
