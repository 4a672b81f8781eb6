#pragma once
// The texture table of the 3-D store as far as the plan needs it: the named textures that the plan file
// lists (block 31), their reduced copies, and emptying the table.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/byte_stream.h"
#include "platform/result.h"

namespace model {

struct TextureEntry {
    std::string FileName;
    int16_t Loaded = 0;  // 0: the picture is loaded by its name when first used
    // The ring of a texture and its reduced copies: base -> half -> quarter -> ... -> base.
    int16_t LevelPrev = 0;
    int16_t LevelNext = 0;
    int16_t Width = 0;  // a power of two once loaded
    int16_t Height = 0;
    int32_t SizeX = 0;  // mm of one repeat of the picture; 0 not given
    int32_t SizeY = 0;
    int16_t SizeGiven = 0;  // 1: faces take their texel sizes from SizeX, SizeY
    int32_t KeyColor = 0;   // transparent 0x00RRGGBB, -1 none
    int32_t ScaleX = 0;     // stored side x 32768 / side as read
    int32_t ScaleY = 0;
    std::vector<int32_t> Pixels;  // row after row (x + y * Width); channels in bits 0-7, 8-15, 16-23
};

struct TextureTable {
    std::vector<TextureEntry> TextureEntries = std::vector<TextureEntry>(1);  // 0..TextureCapacity
    std::vector<int16_t> TextureFlags = std::vector<int16_t>(1);
    int16_t TextureCount = 0;  // named textures, entries 0..TextureCount-1
    int16_t TextureCapacity = 0;
    int16_t TextureImageCount = 0;  // the next entry for a reduced copy
};

// A stored name longer than this many characters is replaced by "dummy.bmp".
inline constexpr size_t kMaxTextureNameLength = 200;

// Block 31 after its tag: count, capacity, then the count names and one empty name.
void WriteTextureList(const TextureTable& table, platform::ByteWriter& out);
// Reads block 31 into a fresh table (pictures are loaded later, when first used). On a failure the
// table is left as it was.
platform::Status ReadTextureList(TextureTable& table, platform::ByteReader& in);
// No named textures, no capacity, no reduced copies.
void ClearTextureTable(TextureTable& table);

}  // namespace model
