#pragma once
// The renaming table of texture names (tc.txt of the program folder), read once at start-up.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace threed {

struct TextureNameTable {
    std::vector<std::string> TextureNameFrom;  // 0..TextureNameCount
    std::vector<std::string> TextureNameTo;
    int16_t TextureNameCount = 0;
};

// Pairs of items (old name, new name) of the CP932 file; a missing file gives an empty table.
TextureNameTable LoadTextureNameTable(const std::filesystem::path& file);
// The new name of the first pair whose old name equals name but for their last three characters
// (the extension); name itself when none does. A name of three characters or fewer compares as "".
std::string ConvertTextureName(const TextureNameTable& table, std::string_view name);

}  // namespace threed
