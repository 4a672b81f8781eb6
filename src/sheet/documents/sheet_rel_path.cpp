/*
 * Swaps the data folder at the head of a path for a mark and back; given the same folder, the two
 * functions undo each other.
 */
#include "sheet/documents/sheet_rel_path.h"

#include <algorithm>

namespace sheet {

std::string SetRelPathFile(const std::filesystem::path& path, const std::filesystem::path& dataFolder) {
    const std::string full = path.generic_string();
    const std::string data = dataFolder.generic_string();
    if (data.empty() || full.compare(0, data.size(), data) != 0) return full;
    // The separator stays in the rest: under /data, /data/a/b.bmp becomes the mark and "\a\b.bmp",
    // and the way back adds none.
    std::string rest = full.substr(data.size());
    std::replace(rest.begin(), rest.end(), '/', '\\');
    return kRelPathMark + rest;
}

std::filesystem::path GetRelPathFile(std::string_view name, const std::filesystem::path& dataFolder) {
    if (name.empty() || name.front() != kRelPathMark) return std::filesystem::path(std::string(name));
    std::string rest(name.substr(1));
    std::replace(rest.begin(), rest.end(), '\\', '/');
    return std::filesystem::path(dataFolder.generic_string() + rest);
}

}  // namespace sheet
