/*
 * Stores the table's texture names and capacity in a byte stream and restores them; pixels and
 * reduced copies are not written. Reading builds a separate table and hands it over once all names
 * have come in, each texture starting as a ring of one. Clearing empties the vectors and lets
 * ResetTextureMipmaps zero the copy count, which a MakeTextureMipmaps in progress checks after its
 * callback.
 */
#include "model/textures/texture_list.h"

#include <string>

#include "model/textures/texture_levels.h"

namespace model {

namespace {

// UTF-8 continuation bytes (10xxxxxx) are not counted, so 屋根, 6 bytes long, counts as 2.
size_t CharacterCount(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

void WriteTextureList(const TextureTable& table, platform::ByteWriter& out) {
    out.WriteInt16(table.TextureCount);
    out.WriteInt16(table.TextureCapacity);
    for (int i = 0; i < table.TextureCount; ++i) {
        const size_t at = static_cast<size_t>(i);
        out.WriteText(at < table.TextureEntries.size() ? table.TextureEntries[at].FileName : std::string(),
                      "texture name");
    }
    out.WriteText("", "texture name");
}

platform::Status ReadTextureList(TextureTable& table, platform::ByteReader& in) {
    const int16_t count = in.ReadInt16("texture count");
    const int16_t capacity = in.ReadInt16("texture capacity");
    // Entries run 0..capacity, so a capacity of 2 still holds 3 names; count - 1 is the lowest
    // that fits.
    if (in.ok() && (count < 0 || capacity < 0 || capacity < count - 1))
        in.Fail("texture list", "count " + std::to_string(count) + " and capacity " +
                                    std::to_string(capacity) + " do not fit");
    // Every name takes at least its two-byte length.
    if (in.ok() && (static_cast<size_t>(count) + 1) * 2 > in.Remaining())
        in.FailAtEnd("texture list", std::to_string(count) + " names cannot fit in the bytes left");
    if (!in.ok()) return in.status();

    TextureTable t;
    t.TextureCount = count;
    t.TextureCapacity = capacity;
    t.TextureEntries.assign(static_cast<size_t>(capacity) + 1, TextureEntry{});
    t.TextureFlags.assign(static_cast<size_t>(capacity) + 1, 0);
    for (int16_t i = 0; i <= count && in.ok(); ++i) {
        std::string name = in.ReadText("texture name");
        // The closing name is read only to move the stream past it. Leaving here also keeps i from
        // being raised beyond 32767.
        if (i == count) break;
        TextureEntry& e = t.TextureEntries[static_cast<size_t>(i)];
        e.FileName = CharacterCount(name) > kMaxTextureNameLength ? "dummy.bmp" : std::move(name);
        e.LevelPrev = i;
        e.LevelNext = i;
    }
    if (!in.ok()) return in.status();
    t.TextureImageCount = 0;
    table = std::move(t);
    return {};
}

void ClearTextureTable(TextureTable& table) {
    table.TextureCount = 0;
    table.TextureCapacity = 0;
    table.TextureFlags.clear();
    table.TextureEntries.clear();
    ResetTextureMipmaps(table);
}

}  // namespace model
