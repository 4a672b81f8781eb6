/*
 * Settles the launcher's start conditions and composes the command lines for the editor. Settings
 * come from the ini files through ReadProgramIni on each call, so nothing is cached here. Paths
 * are turned from Windows to native form when read and back again when EditorLine puts them into a
 * line. A rescued plan goes the whole way: found, offered, renamed, then run through the chain.
 */
#include "launcher/launcher_start.h"

#include <fstream>
#include <system_error>

#include "launcher/launcher_files.h"
#include "launcher/launcher_log.h"
#include "platform/desktop.h"
#include "platform/log.h"
#include "platform/paths.h"

namespace launcher {

namespace {

constexpr std::string_view kRescueStem = "バックアップ";

}  // namespace

// The first value that is set decides alone: LC_ALL "en_US" with LANG "ja_JP" gives false.
bool IsJapaneseUserLanguage(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value == nullptr || *value == '\0') continue;
        const std::string_view locale(value);
        // The size test comes before locale[2] is read; it also lets a bare "ja" through, while
        // "jam" fails.
        return locale.starts_with("ja") && (locale.size() == 2 || locale[2] == '_' || locale[2] == '.');
    }
    return false;
}

platform::Status CheckAdminWrite(const fs::path& programFolder) {
    const fs::path probe = programFolder / ".kestmenu-write-test";
    const platform::Error refused("プログラムのフォルダに書き込めません。\r\n" + programFolder.string(),
                                  platform::ErrorKind::Access);
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        if (!out) return refused;
        out << "OK";
        // Flushing here makes a full disk show as an error; in the destructor the failure would go
        // unnoticed.
        if (!out.flush()) return refused;
    }
    std::error_code ec;
    fs::remove(probe, ec);
    return {};
}

fs::path SetupHelpPage(const fs::path& programFolder) {
    return programFolder / "ヘルプ" / "Windows Vista でご利用いただく前の設定について" / "index.html";
}

// The configured folder counts only if it exists. The fallback is returned unchecked, and
// EnsureBukkenRoot can create it.
fs::path ReadBukkenRoot(const fs::path& programFolder) {
    const fs::path fallback = programFolder / kBukkenFolder;
    const std::string value = ReadProgramIni(programFolder / kEditorIni, "EnvSave", "BukkenPath", "");
    if (value.empty()) return fallback;
    const fs::path root(platform::NativeFromWindows(value));
    std::error_code ec;
    return fs::is_directory(root, ec) ? root : fallback;
}

platform::Status EnsureBukkenRoot(const fs::path& root) {
    std::error_code ec;
    if (fs::is_directory(root, ec)) return {};
    fs::create_directories(root, ec);
    if (ec || !fs::is_directory(root))
        return platform::Error("物件フォルダを作成できません。\r\n" + root.string(),
                               platform::ErrorKind::Access);
    return {};
}

fs::path FreeRescueName(const fs::path& programFolder) {
    std::error_code ec;
    fs::path name = programFolder / (std::string(kRescueStem) + ".jxz");
    // With the plain name and (2) taken, the loop stops at (3).
    for (int n = 2; fs::exists(name, ec); ++n)
        name = programFolder / (std::string(kRescueStem) + "(" + std::to_string(n) + ").jxz");
    return name;
}

// Declining leaves the backup where it is, so the next call offers it again. True means the editor
// line was handed to RunChain, whatever came of it.
bool RescueBackupPlan(ChainServices& chain) {
    const fs::path backup = chain.programFolder / kBackupPlan;
    std::error_code ec;
    if (!fs::exists(backup, ec)) return false;
    const platform::PromptAnswer answer = chain.prompt.Message(
        "救出された図面データがあります。\r\nこの図面を開きますか？", platform::PromptIcon::Information,
        platform::PromptButtons::YesNo, kApplicationTitle);
    if (answer != platform::PromptAnswer::Yes) return false;
    const fs::path rescued = FreeRescueName(chain.programFolder);
    // The rename can replace an existing target, which is why a free name is sought first. It
    // precedes the run because the editor is started on the new name.
    fs::rename(backup, rescued, ec);
    if (ec) {
        platform::Log(LogCategory(), platform::LogLevel::Warning,
                      "the backup plan could not be renamed to " + rescued.string() + ": " + ec.message());
        return false;
    }
    RunChain(chain, EditorLine(rescued.string()));
    return true;
}

// Any non-empty text counts as membership, even "0".
bool IsReinsConvertOffered(const platform::SettingsStore& settings) {
    return !settings.Get("Qelmo", "REINS", "member", "").empty();
}

std::string EditorLine(std::string_view planPath) {
    // Absolute, a plan path never begins with '-' and so never reads as one of the editor's switches.
    std::error_code ec;
    const fs::path absolute = fs::absolute(fs::path(planPath), ec);
    // If no absolute path can be formed, the path goes on as given.
    return "\\kestrum.exe " + platform::WindowsFromNative((ec ? fs::path(planPath) : absolute).string());
}

// Choice 0 with flag 1 gives "-ShitaeZL", choice 1 with flag 2 gives "-ShitaeSS", and choice 0
// with flag 0 gives no switch. A cancelled dlgSitae has flag -1, which would read as the scanner
// here, so callers must settle Cancel() first.
std::string NewPlanSwitch(int choice, int flag) {
    if (flag == 0) return choice == 1 ? "-Shikichi" : "";
    return std::string("-Shitae") + (choice == 0 ? "Z" : "S") + (flag == 1 ? "L" : "S");
}

std::string NewPlanLine(int choice, int flag) {
    const std::string sw = NewPlanSwitch(choice, flag);
    return sw.empty() ? std::string("\\kestrum.exe") : "\\kestrum.exe " + sw;
}

// Exactly one of the two members is filled: the line if the plan still exists, otherwise the
// message.
LastEdit ContinueLastEditChoice(const fs::path& programFolder) {
    const std::string value = ReadProgramIni(programFolder / kLauncherIni, "File", "ZumenFile1", "");
    if (value.empty()) return {"", "前回の編集がありませんでした。"};
    const std::string native = platform::NativeFromWindows(value);
    std::error_code ec;
    if (!fs::exists(native, ec))
        return {"", "ファイル'" + native + "'\r\nは存在しません｡\r\n削除または移動された可能性があります。"};
    return {EditorLine(native), ""};
}

std::string HomePageAddress(const fs::path& programFolder) {
    return ReadProgramIni(programFolder / kLauncherIni, "Internet", "URL", kDefaultHomePage);
}

std::string SupportPageAddress(const fs::path& programFolder) {
    return ReadProgramIni(programFolder / kLauncherIni, "Internet", "SupportURL", kDefaultSupportPage);
}

bool IsWebAddress(std::string_view address) {
    return !platform::WebAddressUrl(address).isEmpty();
}

bool OpenWebPage(std::string_view address) {
    // The address can come from an ini file, so text that yields no URL is logged and not passed
    // to the desktop.
    if (!IsWebAddress(address)) {
        platform::Log(LogCategory(), platform::LogLevel::Warning,
                      "not a web page address: " + std::string(address));
        return false;
    }
    return platform::OpenWebAddress(address);
}

}  // namespace launcher
