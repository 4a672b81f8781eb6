#pragma once
// What the launcher settles before and between its windows: the user language, the write test of the
// program folder, the rescue of a plan the editor left behind, the property root, the lines that start
// the editor and the converter, and the web pages of the banner and the update choice.
#include <filesystem>
#include <string>
#include <string_view>

#include "launcher/program_chain.h"
#include "platform/prompt.h"
#include "platform/result.h"
#include "platform/settings_store.h"

namespace launcher {

namespace fs = std::filesystem;

// The first set of LC_ALL, LC_MESSAGES and LANG names a Japanese locale ("ja", "ja_JP.UTF-8").
bool IsJapaneseUserLanguage(const char* lcAll, const char* lcMessages, const char* lang);
inline constexpr std::string_view kNotJapaneseMessage =
    "このソフトウエアは日本語環境で動作します。\r[ｺﾝﾄﾛｰﾙ "
    "ﾊﾟﾈﾙ]-[地域]の設定で「日本語」を選択した後、起動してください。";
inline constexpr std::string_view kNotJapaneseTitle = "BRASKO";

// The program folder takes a file: the editor keeps its backup and the chain file there. A folder that
// cannot be written is an error naming it.
platform::Status CheckAdminWrite(const fs::path& programFolder);
// The help page about preparing the program folder, opened when the write test fails.
fs::path SetupHelpPage(const fs::path& programFolder);

// The property root: kestrum.ini [EnvSave] BukkenPath, or <program folder>/物件 when that names no
// folder.
fs::path ReadBukkenRoot(const fs::path& programFolder);
// Enters or creates the property root; an error names it when neither is possible.
platform::Status EnsureBukkenRoot(const fs::path& root);

// バックアップ.jxz, or the first of バックアップ(2).jxz, バックアップ(3).jxz... that is free, so an earlier
// rescued plan is never replaced.
fs::path FreeRescueName(const fs::path& programFolder);
// Offers the plan the editor left behind and opens it in the editor; true when it was opened.
bool RescueBackupPlan(ChainServices& chain);

// The converter button is offered to members of the listing network ("Qelmo", "REINS", "member").
bool IsReinsConvertOffered(const platform::SettingsStore& settings);

// The line that starts the editor on a plan (a native path, handed on absolute in the '\' form).
std::string EditorLine(std::string_view planPath);
inline constexpr std::string_view kConverterLine = "\\mlsbridge.exe";

// The editor's switch for a new plan: choice 0 the floor plan, 1 the site plan; flag 0 no underlay,
// 1 an underlay from a file, 2 from the scanner.
std::string NewPlanSwitch(int choice, int flag);
std::string NewPlanLine(int choice, int flag);

// What 前回の続き does: a line to run, or a message to show.
struct LastEdit {
    std::string line;
    std::string message;
};
LastEdit ContinueLastEditChoice(const fs::path& programFolder);

// The home page and the support page of kestmenu.ini [Internet]; only http and https pages open.
std::string HomePageAddress(const fs::path& programFolder);
std::string SupportPageAddress(const fs::path& programFolder);
bool IsWebAddress(std::string_view address);
bool OpenWebPage(std::string_view address);

}  // namespace launcher
