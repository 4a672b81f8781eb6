/*
 * Turns names written with '\' into native paths and finds them on a case-sensitive disk.
 * ResolveUnder decides from the text alone whether a name may be used; ResolveUnderNoCase then
 * looks up its components one at a time with FindNoCase. IsInside instead consults the disk.
 */
#include "platform/paths.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace platform {
namespace {

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values, which a plain char above 127 can have.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string NativeFromWindows(std::string_view name) {
    std::string s(name);
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

std::string WindowsFromNative(std::string_view name) {
    std::string s(name);
    std::replace(s.begin(), s.end(), '/', '\\');
    return s;
}

std::optional<fs::path> ResolveUnder(const fs::path& root, std::string_view name) {
    if (name.empty()) return std::nullopt;
    if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':')
        return std::nullopt;
    // Covers UNC names too; an absolute right-hand side would also make the "/" operator discard
    // root.
    if (name[0] == '\\' || name[0] == '/') return std::nullopt;
    fs::path rel(NativeFromWindows(name));
    for (const auto& part : rel) {
        // Tested before normalizing, so "a\..\b" is refused although it would stay under root; a
        // name like "a..b" passes.
        if (part == "..") return std::nullopt;
    }
    return root / rel.lexically_normal();
}

bool IsInside(const fs::path& root, const fs::path& path) {
    std::error_code ec;
    // Links in the existing part are resolved, so a link under root that leads elsewhere is
    // outside.
    fs::path r = fs::weakly_canonical(fs::absolute(root, ec), ec).lexically_normal();
    fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec).lexically_normal();
    auto rel = p.lexically_relative(r);
    if (rel.empty()) return false;
    // root itself gives "." and counts as inside; "/a/bc" against "/a/b" gives "../bc" and does
    // not.
    return *rel.begin() != "..";
}

fs::path FindNoCase(const fs::path& path) {
    std::error_code ec;
    if (fs::exists(path, ec)) return path;
    fs::path folder = path.parent_path();
    // A bare file name has no parent; its match comes back as "./Name".
    if (folder.empty()) folder = ".";
    std::string wanted = path.filename().string();
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        // When several names differ only in case, the first one listed wins, and the listing has
        // no fixed order.
        if (EqualNoCase(entry.path().filename().string(), wanted)) return entry.path();
    }
    return path;
}

std::optional<fs::path> ResolveUnderNoCase(const fs::path& root, std::string_view name) {
    const std::optional<fs::path> resolved = ResolveUnder(root, name);
    if (!resolved) return std::nullopt;
    fs::path found = root;
    // Each component is sought in the folder found so far; one with no match keeps its spelling.
    for (const fs::path& part : resolved->lexically_relative(root)) found = FindNoCase(found / part);
    return found;
}

}  // namespace platform
