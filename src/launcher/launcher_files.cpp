/*
 * Builds picture paths and reads single ini keys, with a fallback for a file that is absent or no
 * text. ReadProgramIni checks the file before IniGet parses it.
 */
#include "launcher/launcher_files.h"

#include <fstream>
#include <system_error>

#include "launcher/launcher_log.h"
#include "platform/ini_file.h"
#include "platform/log.h"

namespace launcher {

fs::path BackgroundPicture(const fs::path& programFolder) {
    return programFolder / "picture" / "背景.bmp";
}

fs::path CautionPicture(const fs::path& programFolder) {
    return programFolder / "picture" / "Caution01.bmp";
}

namespace {

// An ini file is text: a NUL byte among its first bytes marks something else under its name.
bool LooksLikeIniText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    char head[4096];
    in.read(head, sizeof head);
    // A file shorter than 4096 bytes ends the read early, but gcount still tells how many arrived,
    // so an empty file passes as text.
    const std::string_view read(head, static_cast<size_t>(in.gcount()));
    return read.find('\0') == std::string_view::npos;
}

}  // namespace

std::string ReadProgramIni(const fs::path& iniFile, std::string_view section, std::string_view key,
                           std::string_view fallback) {
    std::error_code ec;
    // A missing ini file is an ordinary case and gives the fallback without a log entry, unlike a
    // folder or binary file of that name.
    if (!fs::exists(iniFile, ec)) return std::string(fallback);
    if (!fs::is_regular_file(iniFile, ec) || !LooksLikeIniText(iniFile)) {
        platform::Log(LogCategory(), platform::LogLevel::Warning,
                      "ini file " + iniFile.string() +
                          " cannot be read as an ini file; its settings are taken as absent");
        return std::string(fallback);
    }
    return platform::IniGet(iniFile, section, key, fallback);
}

}  // namespace launcher
