/*
 * Reads the texture folders into a sorted tree of nodes and derives the names used to look
 * textures up. ReadTextureTree takes the root folder from each entry and has ReadTextureFolder
 * fill in what lies below it, folder by folder. Read errors are not reported: an unreadable folder
 * simply shows fewer children or none.
 */
#include "elements/placed_parts/texture_tree.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "model/ini_helpers.h"

namespace fixtures {
namespace {

namespace fs = std::filesystem;

// Changes A to Z only, so the bytes of multi-byte UTF-8 characters pass through untouched and no
// locale is involved.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

std::string LowerAscii(std::string_view text) {
    std::string s(text);
    std::transform(s.begin(), s.end(), s.begin(), [](char c) { return LowerAscii(c); });
    return s;
}

// By name without regard to ASCII case, then by the bytes.
bool NodeBefore(const TextureNode& a, const TextureNode& b) {
    // "Brick.jpg" and "brick.jpg" are equal in lower case, so the bytes decide and the capital
    // comes first. This keeps the order the same on each read.
    const std::string la = LowerAscii(a.text);
    const std::string lb = LowerAscii(b.text);
    return la != lb ? la < lb : a.text < b.text;
}

// The root folder an entry names.
std::string RootNameOf(std::string_view entry) {
    // An entry "Wood\Oak,3" gives "Wood"; without a comma or backslash the whole entry is the
    // name.
    entry = entry.substr(0, entry.find(','));
    return std::string(entry.substr(0, entry.find('\\')));
}

void ReadInto(std::vector<TextureNode>& children, const fs::path& folder, std::set<fs::path>& above) {
    std::error_code ec;
    const fs::path here = fs::weakly_canonical(folder, ec);
    // The set holds the resolved folders from the start down to this one. A link back to one of
    // them fails to insert, which ends what would be endless recursion.
    if (ec || !above.insert(here).second) return;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.') continue;
        std::error_code kind;
        if (it->is_directory(kind)) {
            children.push_back({name, true, {}});
        } else if (it->is_regular_file(kind) && IsTexturePicture(name)) {
            children.push_back({name, false, {}});
        }
    }
    // The list is complete before the recursion starts, and each call fills its own child's list,
    // so the references in the loop below stay valid.
    std::sort(children.begin(), children.end(), NodeBefore);
    // A folder is read whole before its sub-folders are.
    for (TextureNode& child : children)
        if (child.folder) ReadInto(child.children, folder / child.text, above);
    // Taken out on the way back up, so a folder reached through two separate branches is listed in
    // both.
    above.erase(here);
}

}  // namespace

bool IsTexturePicture(std::string_view fileName) {
    if (fileName.size() < 4) return false;
    // Four characters are compared, so the longer endings are matched without their dot:
    // "oak.JPEG" is tested as "jpeg".
    const std::string tail = LowerAscii(fileName.substr(fileName.size() - 4));
    return tail == ".jpg" || tail == ".bmp" || tail == "jpeg" || tail == ".tif" || tail == "tiff";
}

std::vector<TextureNode> ReadTextureFolder(const fs::path& folder) {
    std::vector<TextureNode> children;
    std::set<fs::path> above;
    ReadInto(children, folder, above);
    return children;
}

std::vector<TextureNode> ReadTextureTree(const std::vector<std::string>& entries, const fs::path& root) {
    std::vector<TextureNode> roots;
    for (const std::string& entry : entries) {
        // The first empty entry ends the list; entries after it are not read.
        if (entry.empty()) break;
        const std::string name = RootNameOf(entry);
        // A name that would leave the texture root names no folder of it.
        if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) continue;
        // Several entries may name the same root, which is read once. The comparison is exact, so
        // names differing in case count as two roots.
        if (std::any_of(roots.begin(), roots.end(), [&](const TextureNode& n) { return n.text == name; }))
            continue;
        roots.push_back({name, true, ReadTextureFolder(root / name)});
    }
    std::sort(roots.begin(), roots.end(), NodeBefore);
    return roots;
}

std::string TextureNameKey(std::string_view text) {
    // Cuts at the first dot of the whole text, so "Wood\Oak.jpg" becomes "wood\oak".
    return LowerAscii(text.substr(0, text.find('.')));
}

// Splits the key at its backslashes: "Wood\Oak.jpg" gives "wood" and "oak". A name without a
// backslash gives one key, even when it is empty.
std::vector<std::string> TextureNameKeys(std::string_view name) {
    const std::string key = TextureNameKey(name);
    std::vector<std::string> keys;
    size_t start = 0;
    for (;;) {
        const size_t cut = key.find('\\', start);
        keys.push_back(key.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    return keys;
}

fs::path TextureAttributeFile(const fs::path& picture) {
    std::string s = picture.string();
    // Swaps the last three characters, so "oak.jpg" becomes "oak.atd". The size test keeps a
    // shorter path from wrapping the unsigned length.
    s.resize(s.size() >= 3 ? s.size() - 3 : 0);
    return fs::path(s + "atd");
}

std::string TextureDisplayName(const fs::path& picture) {
    return model::ReadIniString("Attribute", "name", "", TextureAttributeFile(picture));
}

}  // namespace fixtures
