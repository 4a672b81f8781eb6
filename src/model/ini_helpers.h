#pragma once
// The ini reader every setting goes through, and the small helpers around it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/app.h"
#include "platform/ini_file.h"

namespace model {

// The value of key, the default when the key is missing, "" when the value is empty; the value is cut
// to 1023 bytes of CP932 before it is converted.
std::string ReadIniString(std::string_view section, std::string_view key, std::string_view fallback,
                          const std::filesystem::path& file);
// The same from one reading of the file, for many keys at once.
std::string ReadIniString(std::string_view section, std::string_view key, std::string_view fallback,
                          const platform::IniSnapshot& ini);
// One reading of an ini file, found without regard to the case of its name.
platform::IniSnapshot OpenIni(const std::filesystem::path& file);

// A whole number from a settings text (a fraction goes to the nearest, halves to even); the fallback
// when the text holds no number or the number does not fit.
int16_t WholeNumber16Or(std::string_view text, int16_t fallback);
int32_t WholeNumber32Or(std::string_view text, int32_t fallback);

// [TextureFolder] Folder1, Folder2, ... of the data folder's heimen.ini, followed by one empty entry.
std::vector<std::string> GetTextureFolders(const App& app);

// The folder path with each component spelled as the folder listing has it; "" when one is missing.
std::string CanonicalPath(std::string_view path);

// True when the path lies on a fixed (local, non-removable) drive.
bool IsFixedDrive(std::string_view path);

// Expands an LZ-compressed file into target, or copies a plain one: the target's length, or a
// negative error code with no target left behind.
int32_t CopyFileLZ(const std::filesystem::path& source, const std::filesystem::path& target);

// Digit keys of numeric text boxes.
bool IsDigitKey(int16_t code);

}  // namespace model
