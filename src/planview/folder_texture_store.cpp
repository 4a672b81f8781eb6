/*
 * Fills the texture table from picture files. A name is reduced to a key and compared with the
 * keys of the entries in use; without a match it gets the next free entry, and its picture is read
 * at once. The entry's index is the handle that GetTextureEntry takes back, reading the picture
 * then if the entry is not marked loaded. Both ways end in LoadPicture, which leaves zero sides
 * and no pixels when it finds no usable picture.
 */
#include "planview/folder_texture_store.h"

#include <QImage>
#include <QString>
#include <string>

#include "platform/capped_image.h"
#include "platform/paths.h"

namespace planview {
namespace {

constexpr int16_t kTableGrowth = 5;

// The name less its last three characters (the extension after the dot), in lower case.
std::string KeyOf(std::string_view name) {
    // Steps back over whole UTF-8 characters, so a multi-byte one counts once. "Wall.JPG" and
    // "wall.bmp" both give "wall.", but "a.jpeg" gives "a.j" and does not meet "a.jpg". Only ASCII
    // letters are lowered.
    size_t end = name.size();
    for (int n = 0; n < 3 && end > 0; ++n) {
        --end;
        while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    }
    std::string key(name.substr(0, end));
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return key;
}

void MakeRoom(model::TextureTable& t) {
    if (t.TextureCount < t.TextureCapacity) return;
    t.TextureCapacity = static_cast<int16_t>(t.TextureCapacity + kTableGrowth);
    // One slot more than the capacity: a table with count and capacity 0 goes to capacity 5 and 6
    // slots.
    const size_t size = static_cast<size_t>(t.TextureCapacity) + 1;
    if (t.TextureEntries.size() < size) t.TextureEntries.resize(size);
    if (t.TextureFlags.size() < size) t.TextureFlags.resize(size);
}

}  // namespace

int16_t FolderTextureStore::LoadTexture(std::string_view name) {
    // The table is full at its 16-bit limit; the name then gets no entry.
    if (table_.TextureCount >= INT16_MAX - kTableGrowth) return 0;
    // Growing can move the entries, so a pointer from GetTextureEntry must not be kept across this
    // call.
    MakeRoom(table_);
    if (name.empty()) return 0;
    const std::string key = KeyOf(name);
    for (int16_t i = 0; i < table_.TextureCount && static_cast<size_t>(i) < table_.TextureEntries.size();
         ++i) {
        model::TextureEntry& e = table_.TextureEntries[static_cast<size_t>(i)];
        if (KeyOf(e.FileName) != key) continue;
        if (e.Loaded == 0) LoadPicture(e);
        return i;
    }
    const int16_t i = table_.TextureCount;
    table_.TextureCount = static_cast<int16_t>(i + 1);
    model::TextureEntry& e = table_.TextureEntries[static_cast<size_t>(i)];
    e = model::TextureEntry{};
    e.FileName = std::string(name);
    // Both links start at the entry's own index; a default of 0 would name the first entry
    // instead.
    e.LevelPrev = i;
    e.LevelNext = i;
    LoadPicture(e);
    return i;
}

const model::TextureEntry* FolderTextureStore::GetTextureEntry(int16_t index) {
    if (index < 0 || static_cast<size_t>(index) >= table_.TextureEntries.size()) return nullptr;
    model::TextureEntry& e = table_.TextureEntries[static_cast<size_t>(index)];
    if (e.Loaded == 0) LoadPicture(e);
    return &e;
}

void FolderTextureStore::LoadPicture(model::TextureEntry& entry) const {
    // Counted as loaded whatever the outcome, so that a missing picture is looked for once.
    entry.Loaded = -1;
    entry.Width = 0;
    entry.Height = 0;
    entry.Pixels.clear();
    QImage picture;
    // The program folder wins. A file that is found there but cannot be read does not end the
    // search; the texture folder is tried next.
    for (const std::filesystem::path* root : {&programFolder_, &textureFolder_}) {
        if (root->empty()) continue;
        // "floor\wood.bmp": folders joined by '\', spelled in any case.
        const auto path = platform::ResolveUnderNoCase(*root, entry.FileName);
        const std::optional<QImage> read =
            path ? platform::ReadCappedImage(*path, qint64{kMaxTextureSide} * kMaxTextureSide) : std::nullopt;
        if (read) {
            picture = *read;
            break;
        }
    }
    // The limit given to the reader is a product of sides, which 8192 by 1024 stays below, so each
    // side is tested too. This also keeps the 16-bit casts in range.
    if (picture.isNull() || picture.width() > kMaxTextureSide || picture.height() > kMaxTextureSide) return;
    picture = picture.convertToFormat(QImage::Format_RGB32);
    entry.Width = static_cast<int16_t>(picture.width());
    entry.Height = static_cast<int16_t>(picture.height());
    entry.Pixels.resize(static_cast<size_t>(picture.width()) * static_cast<size_t>(picture.height()));
    size_t k = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        // Format_RGB32 holds 0xFF in the top byte; the mask drops it, so pure red 0xFFFF0000 is
        // stored as 0xFF0000. Rows follow each other from the top without padding.
        for (int x = 0; x < picture.width(); ++x) entry.Pixels[k++] = static_cast<int32_t>(row[x] & 0xFFFFFF);
    }
}

}  // namespace planview
