#include "design_summary/bukken_save.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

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

std::optional<std::string> CheckSaveName(std::string name, const std::filesystem::path& folder,
                                         const std::filesystem::path& methodFolder,
                                         platform::Prompt& prompt) {
    if (name.empty() || name == kExtension) {
        prompt.Message(kNoName, platform::PromptIcon::Warning);
        return std::nullopt;
    }
    if (!EndsWith(name, kExtension)) name += kExtension;
    const std::filesystem::path path = (folder.empty() ? methodFolder : folder) / name;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return name;
    {
        std::ofstream probe(path, std::ios::binary);
        if (!probe) {
            prompt.Message(path.string() + ": " + std::strerror(errno), platform::PromptIcon::Warning);
            return std::nullopt;
        }
    }
    std::filesystem::remove(path, ec);
    return name;
}

}  // namespace design_summary
