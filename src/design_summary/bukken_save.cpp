/*
 * Prepares the dialog that saves a settings file and checks the name the user gives. The
 * construction method picks the title, suggested name and folder; the check completes the
 * extension and tries whether the file can be created. A refusal has already been shown to the
 * user when the empty result comes back.
 */
#include "design_summary/bukken_save.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "summary/settings_files.h"

namespace design_summary {

namespace {

constexpr const char* kExtension = ".bsd";
constexpr const char* kNoName = "ファイル名を入力して下さい。";

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

SaveDialogStart SaveDialogStartOf(int16_t method) {
    if (method == 1) return {"新規在来設定.bsd", "初期設定ファイル一覧 [在来工法]"};
    if (method == 2) return {"新規2x4設定.bsd", "初期設定ファイル一覧 [2x4工法]"};
    return {"新規在来設定.bsd", "初期設定ファイル一覧"};
}

// A method without a folder of its own falls back to that of method 1, which must therefore exist.
std::filesystem::path SaveDialogFolder(const std::filesystem::path& dataFolder, int16_t method) {
    if (std::optional<std::filesystem::path> folder = summary::SettingsFolder(dataFolder, method))
        return *folder;
    return *summary::SettingsFolder(dataFolder, 1);
}

std::optional<std::string> CheckSaveName(std::string name, const std::filesystem::path& folder,
                                         const std::filesystem::path& methodFolder,
                                         platform::Prompt& prompt) {
    if (name.empty() || name == kExtension) {
        prompt.Message(kNoName, platform::PromptIcon::Warning);
        return std::nullopt;
    }
    // The comparison is case-sensitive: "a.BSD" becomes "a.BSD.bsd".
    if (!EndsWith(name, kExtension)) name += kExtension;
    const std::filesystem::path path = (folder.empty() ? methodFolder : folder) / name;
    std::error_code ec;
    // An existing entry is accepted without trying to write it. symlink_status does not follow
    // links, so a link whose target is gone counts as existing too.
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return name;
    // Made new, never through a link planted meanwhile, and deleted again.
    const int probe = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (probe < 0) {
        prompt.Message(path.string() + ": " + std::strerror(errno), platform::PromptIcon::Warning);
        return std::nullopt;
    }
    ::close(probe);
    std::filesystem::remove(path, ec);
    return name;
}

}  // namespace design_summary
