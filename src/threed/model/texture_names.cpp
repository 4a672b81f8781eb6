/*
 * Reads pairs of strings from a CP932 text into two parallel vectors and looks a texture name up
 * in them, leaving the last three characters of both names out of the comparison. Both vectors
 * keep one blank element after the last pair, so an index below TextureNameCount is valid in
 * either. The search is linear and stops at the first match.
 */
#include "threed/model/texture_names.h"

#include <optional>

#include "model/records/sequential_items.h"
#include "platform/atomic_file.h"
#include "platform/text_codec.h"

namespace threed {

namespace {

// Without its last three characters (not bytes).
std::string_view Stem(std::string_view utf8) {
    size_t end = utf8.size();
    // Each round drops one lead byte together with its UTF-8 continuation bytes (10xxxxxx).
    // "wall.bmp" becomes "wall.", with the dot kept.
    for (int n = 0; n < 3 && end > 0; ++n) {
        --end;
        while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
    }
    return utf8.substr(0, end);
}

}  // namespace

TextureNameTable LoadTextureNameTable(const std::filesystem::path& file) {
    TextureNameTable table;
    table.TextureNameFrom.assign(1, std::string());
    table.TextureNameTo.assign(1, std::string());
    platform::Result<std::string> bytes = platform::ReadWholeFile(file);
    if (!bytes.ok()) return table;
    model::SequentialItems items(platform::FromCp932(bytes.value()));
    for (;;) {
        std::optional<std::string> from = items.Next();
        if (!from) break;
        std::optional<std::string> to = items.Next();
        // Tested before the pair is stored, so the 16-bit count cannot overflow; pairs after the
        // 32767th are dropped.
        if (table.TextureNameCount == INT16_MAX) break;
        table.TextureNameFrom.back() = std::move(*from);
        table.TextureNameTo.back() = to.value_or(std::string());
        table.TextureNameFrom.emplace_back();
        table.TextureNameTo.emplace_back();
        ++table.TextureNameCount;
        // An old name at the end without a partner has been stored with an empty new name.
        if (!to) break;
    }
    return table;
}

std::string ConvertTextureName(const TextureNameTable& table, std::string_view name) {
    const std::string_view key = Stem(name);
    for (int16_t i = 0; i < table.TextureNameCount; ++i)
        if (Stem(table.TextureNameFrom[static_cast<size_t>(i)]) == key)
            return table.TextureNameTo[static_cast<size_t>(i)];
    return std::string(name);
}

}  // namespace threed
