#pragma once
// The search for exchange files: a folder's matching files, then those of its subfolders, each
// folder once. The walk keeps its own list of folders to visit (a chain thousands deep costs no
// stack), opens nothing through a link and passes over what it cannot list. A disk mounted inside the
// chosen folder is searched too; the search of every drive keeps each to its own file system, since
// the drives mounted inside one are roots of their own.
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace mlsbridge {

namespace fs = std::filesystem;

inline constexpr std::string_view kJxrePattern = "*.jxre";

// Told each folder before it is listed (the progress window's status label).
using FolderObserver = std::function<void(const fs::path& folder)>;

// Appends to `found` the regular files of folder and of all its subfolders whose names match
// `pattern` ("*" and a tail, matched without regard to ASCII case, as the system that names these
// files matches them), hidden ones included, in the order the file system lists them.
enum class MountCrossing { EnterMounts, StayOnRootFileSystem };
void FindFilesInTree(std::string_view pattern, const fs::path& folder, std::vector<fs::path>& found,
                     const FolderObserver& observer = {}, MountCrossing mounts = MountCrossing::EnterMounts);

// True when name matches a "*<tail>" pattern.
bool MatchesPattern(std::string_view pattern, std::string_view name);

}  // namespace mlsbridge
