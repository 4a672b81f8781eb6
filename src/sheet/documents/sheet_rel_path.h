#pragma once
// Page names that stand for files under the data folder: the character 7 and the rest of the path
// with "\" separators, as sheet and plan files keep them; any other name is a path as it stands.
#include <filesystem>
#include <string>
#include <string_view>

namespace sheet {

inline constexpr char kRelPathMark = '\x07';

// The relative name when the path begins with the data folder's (exact, case-sensitive), else the path.
std::string SetRelPathFile(const std::filesystem::path& path, const std::filesystem::path& dataFolder);
// The path a name stands for: the data folder and the rest of a relative name, or the name itself.
std::filesystem::path GetRelPathFile(std::string_view name, const std::filesystem::path& dataFolder);

}  // namespace sheet
