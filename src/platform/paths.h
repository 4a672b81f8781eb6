#pragma once
// Names read from files and ini entries use '\'; these helpers bring them to native paths safely.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

namespace fs = std::filesystem;

// "a\b\c.txt" to "a/b/c.txt".
std::string NativeFromWindows(std::string_view name);
// "a/b/c.txt" to "a\b\c.txt".
std::string WindowsFromNative(std::string_view name);

// A relative name from outside input resolved under root. Refused (empty): absolute names, drive
// letters, UNC names and any ".." component.
std::optional<fs::path> ResolveUnder(const fs::path& root, std::string_view name);

// True when `path` lies inside `root` (after making both absolute and normal), at a separator boundary.
bool IsInside(const fs::path& root, const fs::path& path);

// The path as it exists on disk, its last component matched without regard to case when the exact
// spelling is missing (ini files are spelled both "heimen.ini" and "Heimen.ini").
fs::path FindNoCase(const fs::path& path);
// A name from outside input ("folder\file.bmp") under root as it exists on disk, each of its components
// matched without regard to case when the exact spelling is missing; none when ResolveUnder refuses it.
std::optional<fs::path> ResolveUnderNoCase(const fs::path& root, std::string_view name);

}  // namespace platform
