/*
 * Turns a texture name into an index in the plan's texture table, reading the picture and its
 * attribute files the first time the name is needed. LoadTexture guards Load, which makes room in
 * the table, resolves the name, looks for an entry with the same share key and only then searches
 * the folders. The picture found is stretched to power-of-two sides and copied into the entry by
 * GetBitmapPixels. The path tried last links the two halves of Load, because the attribute files
 * are looked for beside it.
 */
#include "threed/model/texture_loading.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "model/ini_helpers.h"
#include "model/textures/surface_slots.h"
#include "platform/capped_image.h"
#include "platform/paths.h"
#include "threed/model/texture_files.h"

namespace threed {

namespace fs = std::filesystem;

namespace {

constexpr int16_t kTranslucent = 0x0001;
constexpr int16_t kNoShade = 0x0002;

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a three-byte kanji counts
// once.
size_t CharacterCount(std::string_view utf8) {
    size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

// Byte offset where the last three characters start.
size_t LastThreeAt(std::string_view utf8) {
    // Each round steps back over continuation bytes to a lead byte, so a multi-byte character is
    // never split. A text of fewer than three characters gives 0.
    size_t end = utf8.size();
    for (int n = 0; n < 3 && end > 0; ++n) {
        --end;
        while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
    }
    return end;
}

bool EndsWithBmp(std::string_view name) {
    if (name.size() < 4) return false;
    std::string tail(name.substr(name.size() - 4));
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".bmp";
}

// A drive prefix counts even without a slash after it, so "C:wood.bmp" is absolute too.
bool IsAbsoluteName(std::string_view name) {
    return (!name.empty() && (name[0] == '/' || name[0] == '\\')) || (name.size() > 1 && name[1] == ':');
}

// The whole text must be one number once outer spaces are gone: "12 " gives 12, "12px" gives
// nothing. A leading plus is removed by hand because from_chars does not accept one.
std::optional<double> Number(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

// The search of one name: each candidate that the roots allow, read with the platform's picture
// loader; the last path tried is remembered for the attribute files.
struct Search {
    // The path is remembered before the read, so it is kept even when the read fails. A candidate
    // that did not resolve leaves the earlier path in place.
    std::optional<QImage> Try(const std::optional<fs::path>& path) {
        if (!path) return std::nullopt;
        last = *path;
        return platform::ReadCappedImage(*path);
    }
    fs::path last;
};

}  // namespace

platform::Status GetBitmapPixels(const QImage& image, int32_t width, int32_t height,
                                 std::span<int32_t> pixels) {
    // The byte size at four bytes a pixel must fit 32 bits. Testing the signs first also keeps the
    // unsigned product below from wrapping.
    if (width < 0 || height < 0 || int64_t{width} * height * 4 > std::numeric_limits<int32_t>::max())
        return platform::Error("bitmap pixels: overflow: " + std::to_string(width) + " x " +
                               std::to_string(height));
    if (static_cast<size_t>(width) * static_cast<size_t>(height) > pixels.size())
        return platform::Error("bitmap pixels: the array holds fewer than width x height pixels");
    const QImage rgb =
        image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    // A picture smaller than the asked size fills only its own rows and columns; the other entries
    // of pixels keep what they held.
    const int rows = std::min(rgb.height(), height);
    const int columns = std::min(rgb.width(), width);
    for (int y = 0; y < rows; ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(rgb.constScanLine(y));
        for (int x = 0; x < columns; ++x)
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                static_cast<int32_t>(line[x] & 0x00FFFFFFu);
    }
    return {};
}

// "Wood.BMP" and "wood.jpg" both give "wood." and so share one entry. Only ASCII letters are
// lowered, which leaves the bytes of multi-byte characters alone. A name of three characters or
// fewer gives an empty key.
std::string TextureShareKey(std::string_view name) {
    if (CharacterCount(name) <= 3) return {};
    std::string key(name.substr(0, LastThreeAt(name)));
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

int16_t TextureLoading::LoadTexture(std::string_view name, std::string& folder) {
    // One scratch picture serves a load; a nested load would share it.
    if (loading_) return 0;
    loading_ = true;
    const int16_t index = Load(name, folder);
    loading_ = false;
    return index;
}

int16_t TextureLoading::Load(std::string_view requestedName, std::string& folder) {
    model::TextureTable& table = plan_.textures;
    // 1. Room; a table read with more names than its capacity grows too.
    if (table.TextureCount >= table.TextureCapacity) {
        if (table.TextureCapacity > INT16_MAX - 6) return 0;
        // A full table of 10 grows to 15, and the arrays below then hold 16, one slot more than
        // the capacity.
        table.TextureCapacity = static_cast<int16_t>(std::max(table.TextureCapacity, table.TextureCount) + 5);
    }
    const size_t size = static_cast<size_t>(table.TextureCapacity) + 1;
    if (table.TextureEntries.size() < size) table.TextureEntries.resize(size);
    if (table.TextureFlags.size() < size) table.TextureFlags.resize(size);
    if (requestedName.empty()) return 0;
    // The caller's string is changed here, so after the call it names the folder that was really
    // used.
    if (folder.empty()) folder = folders_.textureRoot.string();
    const fs::path folderPath(folder);

    // 2. "@kind:fallback".
    std::string name(requestedName);
    // "@wall:brick.bmp" asks for the slot "wall" with "brick.bmp" as fallback. A name with "@" but
    // no colon goes on unchanged.
    if (name.front() == '@') {
        if (const size_t colon = name.find(':'); colon != std::string::npos)
            name = model::GetSurfaceSlotTexture(plan_.surfaceSlots, plan_.exteriorTextures,
                                                std::string_view(name).substr(1, colon - 1),
                                                name.substr(colon + 1));
    }
    // 3. The renaming table with the switch.
    if (aboSwitch_) name = ConvertTextureName(names_, name);

    // 4, 5. Sharing by key, else a new entry.
    const std::string key = TextureShareKey(name);
    int16_t index = -1;
    for (int16_t i = 0; i < table.TextureCount; ++i) {
        if (TextureShareKey(table.TextureEntries[static_cast<size_t>(i)].FileName) == key) {
            index = i;
            break;
        }
    }
    // An entry that has the key but is not loaded yet is filled in place, so indices already
    // pointing at it stay valid.
    if (index >= 0 && table.TextureEntries[static_cast<size_t>(index)].Loaded != 0) return index;
    if (index < 0) index = table.TextureCount++;
    // These references hold to the end because nothing below resizes the two arrays, and a nested
    // load is turned away by LoadTexture.
    model::TextureEntry& e = table.TextureEntries[static_cast<size_t>(index)];
    int16_t& flags = table.TextureFlags[static_cast<size_t>(index)];
    // Set before the search, so a name whose file cannot be read is not searched for again on the
    // next call.
    e.Loaded = -1;

    // 7, 8. The search: names from files stay inside the folders.
    const std::vector<fs::path> roots{folders_.programFolder, folders_.textureRoot, folders_.dataFolder,
                                      folderPath};
    // Absolute names give no candidate here; the block after the two rounds of tryFour handles
    // them.
    const auto under = [](const fs::path& base, const std::string& n) -> std::optional<fs::path> {
        if (!IsAbsoluteName(n)) return platform::ResolveUnderNoCase(base, n);
        return std::nullopt;
    };
    Search search;
    std::optional<QImage> image;
    // The first picture found ends the search. The two folder comparisons only avoid trying the
    // same folder twice.
    const auto tryFour = [&](const std::string& n) {
        if (!image) image = search.Try(under(folders_.programFolder, n));
        if (!image) image = search.Try(under(folderPath, n));
        if (!image && folderPath != folders_.textureRoot) image = search.Try(under(folders_.textureRoot, n));
        if (!image && folders_.textureRoot != folders_.dataFolder)
            image = search.Try(under(folders_.dataFolder, n));
    };
    std::string searched = name.empty() ? std::string(kPlaceholderTexture) : name;
    tryFour(searched);
    // "wood.bmp" is tried again as "wood.jpg" in all the folders, but the entry keeps the name
    // ending in bmp.
    if (!image && EndsWithBmp(searched)) {
        searched = searched.substr(0, searched.size() - 3) + "jpg";
        tryFour(searched);
    }
    if (!image) {
        // The renaming table is used here whatever the switch says, as a last try before the
        // placeholder.
        const std::string converted = ConvertTextureName(names_, name);
        // An absolute name only where it lies inside one of the folders; never the working folder.
        if (IsAbsoluteName(converted)) {
            const fs::path p(platform::NativeFromWindows(converted));
            for (const fs::path& r : roots) {
                if (!r.empty() && platform::IsInside(r, p)) {
                    image = search.Try(p);
                    break;
                }
            }
        }
        if (!image) image = search.Try(under(folderPath, converted));
        // When this path is reached it is also the last one tried, so the attributes come from
        // beside the placeholder.
        if (!image) image = search.Try(folders_.programFolder / kPlaceholderTexture);
    }
    const int w0 = image ? image->width() : 0;
    const int h0 = image ? image->height() : 0;

    // 10. Attribute files beside the file read: its own file over default.atd over the built-ins.
    std::string own = search.last.string();
    const size_t dot = own.rfind('.');
    const size_t slash = own.rfind('/');
    // The dot counts only after the last slash, so a dot in a folder name does not cut the path:
    // "a.b/wood.jpg" gives "a.b/wood.atd".
    own = (dot != std::string::npos && (slash == std::string::npos || dot > slash))
              ? own.substr(0, dot + 1) + "atd"
              : own.substr(0, own.size() >= 3 ? own.size() - 3 : 0);
    const platform::IniSnapshot ownIni = model::OpenIni(fs::path(own));
    const platform::IniSnapshot defaultIni = model::OpenIni(fs::path(own).parent_path() / "default.atd");
    const auto attribute = [&](std::string_view k, std::string_view builtIn) {
        // The value from default.atd is passed as the fallback of the file's own lookup, which
        // gives the order of precedence.
        return model::ReadIniString("Attribute", k, model::ReadIniString("Attribute", k, builtIn, defaultIni),
                                    ownIni);
    };
    e.SizeGiven = 0;
    e.SizeX = 0;
    e.SizeY = 0;
    if (const std::string v = attribute("sizeX", ""); !v.empty()) {
        e.SizeGiven = 1;
        e.SizeX = model::WholeNumber32Or(v, 0);
    }
    if (const std::string v = attribute("sizeY", ""); !v.empty()) {
        e.SizeGiven = 1;
        e.SizeY = model::WholeNumber32Or(v, 0);
    }
    // A text that is no number, or one outside 32 bits, leaves KeyColor as it was. The range is
    // tested first because converting a double that does not fit is undefined.
    if (const std::string v = attribute("transe", "-1"); v.empty()) {
        e.KeyColor = -1;
    } else if (const std::optional<double> n = Number(v);
               n && *n >= std::numeric_limits<int32_t>::min() && *n <= std::numeric_limits<int32_t>::max()) {
        e.KeyColor = static_cast<int32_t>(std::nearbyint(*n));
    }
    // Any text that is not empty sets the flag, even "0".
    if (!attribute("transparency", "").empty()) flags |= kTranslucent;
    if (!attribute("noshade", "").empty()) flags |= kNoShade;
    if (const std::optional<double> d = Number(attribute("diffuse", "1.0")); d && std::fabs(*d) < 0.00001)
        flags |= kNoShade;

    // 11, 12. Power-of-two sides.
    int w = 2;
    while (w < 1024 && w < w0) w *= 2;
    // As with the width, the smallest power of two that covers the side, kept within 2 to 1024:
    // 300 becomes 512 and 1500 becomes 1024.
    int h = 2;
    while (h < 1024 && h < h0) h *= 2;
    QImage stored = image ? image->scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32)
                          : QImage();

    // 13-17.
    e.FileName = name;
    e.Width = static_cast<int16_t>(w);
    e.Height = static_cast<int16_t>(h);
    // Without a size from the attribute files, each side is four times the stored one, so 512
    // gives 2048.
    if (e.SizeGiven == 0) {
        e.SizeGiven = 1;
        e.SizeX = w * 4;
        e.SizeY = h * 4;
    }
    if (w0 > 0 && h0 > 0) {
        // Stored side over original side in units of 1/32768: a picture 300 wide stored at 512
        // gives 55924. The test above keeps a missing picture from dividing by zero.
        e.ScaleX = static_cast<int32_t>(std::nearbyint(w * 32768.0 / w0));
        e.ScaleY = static_cast<int32_t>(std::nearbyint(h * 32768.0 / h0));
    }
    // Both links name the entry itself, a ring of one.
    e.LevelNext = e.LevelPrev = index;
    // Without even the placeholder the entry has no pixels, which the plan view draws as nothing.
    e.Pixels.clear();
    if (!stored.isNull()) {
        const size_t stride = (static_cast<size_t>(w) + 3) / 4 * 4;
        e.Pixels.assign(stride * static_cast<size_t>(h) + 1, 0);
        platform::Discard(GetBitmapPixels(stored, w, h, e.Pixels),
                          "the sides are at most 1024, inside the array");
    }
    return index;
}

}  // namespace threed
