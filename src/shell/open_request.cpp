/*
 * Screens a requested path before the host opens it. The file test comes before the busy test, so
 * an unsuitable path brings no message even while a dialog is open.
 */
#include "shell/open_request.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

namespace shell {

bool IsOpenablePlan(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    // Lower-casing lets "PLAN.JXZ" pass as well.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::error_code ec;
    return extension == ".jxz" && std::filesystem::is_regular_file(path, ec);
}

void Label1_Change(OpenRequestHost& host, const std::filesystem::path& path) {
    if (path.empty() || !IsOpenablePlan(path)) return;
    // An unset busy callback counts as not busy.
    if (host.busy && host.busy()) {
        host.prompt.Message("作業中のため図面読み込みはできません。", platform::PromptIcon::Warning);
        return;
    }
    host.openFileByName(path);
}

}  // namespace shell
