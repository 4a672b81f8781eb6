#include "model/program_folders.h"

#include <string>
#include <string_view>

#include "model/ini_helpers.h"
#include "platform/paths.h"

namespace model {
namespace {

constexpr std::string_view kHeimenIni = "heimen.ini";

// A drive letter, a share or a native absolute path. A missing key reads as the program folder, which
// the empty text names too.
bool WrittenWhole(std::string_view text) {
    return (text.size() >= 2 && text[1] == ':') || text.starts_with("\\\\") || text.starts_with('/');
}

std::filesystem::path BelowProgramFolder(const std::filesystem::path& programFolder, std::string_view text) {
    std::string native = platform::NativeFromWindows(text);
    if (WrittenWhole(text)) return native;
    // "\tex" joined to the folder doubled its separator, which named the same folder.
    native.erase(0, native.find_first_not_of('/'));
    return native.empty() ? programFolder : programFolder / native;
}

std::string ReadProgramKey(const std::filesystem::path& programFolder, std::string_view key) {
    return ReadIniString("Program", key, "", programFolder / kHeimenIni);
}

}  // namespace

std::filesystem::path ReadDataFolder(const std::filesystem::path& programFolder) {
    return BelowProgramFolder(programFolder, ReadProgramKey(programFolder, "DATA"));
}

std::filesystem::path ReadTextureRoot(const std::filesystem::path& programFolder) {
    return BelowProgramFolder(programFolder, ReadProgramKey(programFolder, "TEXT"));
}

}  // namespace model
