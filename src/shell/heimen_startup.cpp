#include "shell/heimen_startup.h"

#include <string>

#include "model/ini_helpers.h"
#include "platform/paths.h"

namespace shell {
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
    return model::ReadIniString("Program", key, "", programFolder / kHeimenIni);
}

std::string ReadDataKey(const model::App& app, std::string_view section, std::string_view key,
                        std::string_view fallback) {
    return model::ReadIniString(section, key, fallback, app.dataFolder / kHeimenIni);
}

}  // namespace

std::filesystem::path ReadDataFolder(const std::filesystem::path& programFolder) {
    return BelowProgramFolder(programFolder, ReadProgramKey(programFolder, "DATA"));
}

std::filesystem::path ReadTextureRoot(const std::filesystem::path& programFolder) {
    return BelowProgramFolder(programFolder, ReadProgramKey(programFolder, "TEXT"));
}

int16_t ReadTateguWidthModify(const model::App& app) {
    return model::WholeNumber16Or(ReadDataKey(app, "Tategu", "WModify", "0"), 0);
}

int16_t ReadBihinSizeModify(const model::App& app) {
    return model::WholeNumber16Or(ReadDataKey(app, "Bihin", "SModify", "0"), 0);
}

void ReadKabeWidth(model::App& app) {
    app.heimen.KabeWidth = model::WholeNumber16Or(ReadDataKey(app, "Default", "Kabeatu", "120"), 120);
    app.heimen.KabeHalfWidth = static_cast<int16_t>(app.heimen.KabeWidth / 2);
}

std::string ReadJyousuFormula(const model::App& app) {
    return ReadDataKey(app, "PROGRAM", "jyousuu", "");
}

}  // namespace shell
