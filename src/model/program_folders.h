#pragma once
// The folders the program folder's heimen.ini names: the data folder ([Program] DATA), where the
// engine database and the catalogues lie, and the texture root ([Program] TEXT). Every program of
// the package finds them the same way.
#include <filesystem>

namespace model {

// [Program] DATA; a relative value, an empty one included, lies below the program folder.
std::filesystem::path ReadDataFolder(const std::filesystem::path& programFolder);
// [Program] TEXT; used as written when it names a drive, a share or an absolute folder, else placed
// below the program folder.
std::filesystem::path ReadTextureRoot(const std::filesystem::path& programFolder);

}  // namespace model
