#pragma once
// The files of the program folder that the launcher reads: its own ini, the editor's ini, the chain
// file and the pictures of its windows. The launcher writes no ini file.
#include <filesystem>
#include <string>
#include <string_view>

namespace launcher {

namespace fs = std::filesystem;

// Caption of the launcher window, title of its messages and of the window a second copy looks for.
inline constexpr std::string_view kApplicationTitle = "Varnello";

inline constexpr std::string_view kLauncherIni = "kestmenu.ini";
inline constexpr std::string_view kEditorIni = "kestrum.ini";
inline constexpr std::string_view kChainFile = "chain.dat";
inline constexpr std::string_view kBackupPlan = "バックアップ.bak";
inline constexpr std::string_view kBukkenFolder = "物件";
inline constexpr std::string_view kDefaultHomePage = "https://www.varnello.example/";
inline constexpr std::string_view kDefaultSupportPage = "https://www.varnello.example/support/";

fs::path BackgroundPicture(const fs::path& programFolder);
fs::path CautionPicture(const fs::path& programFolder);

// A key of an ini file of the program folder, or the default. A file that is there but cannot be read
// as an ini file (a folder, a binary file) reads as absent, and the log says so.
std::string ReadProgramIni(const fs::path& iniFile, std::string_view section, std::string_view key,
                           std::string_view fallback);

}  // namespace launcher
