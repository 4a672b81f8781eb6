#include "shell/compressed_plan.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "model/ini_helpers.h"
#include "platform/atomic_file.h"

namespace shell {
namespace {

bool EndsInCompressedExtension(std::string_view path) {
    if (path.size() < 4) return false;
    const std::string_view tail = path.substr(path.size() - 4);
    return std::equal(tail.begin(), tail.end(), ".jx_",
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

void RemoveQuietly(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
}

CompressedPlan Fail(platform::Prompt& prompt, const std::string& startPlanPath) {
    prompt.Message("「" + startPlanPath + "」は読み込むことができません。", platform::PromptIcon::Error);
    return {Expansion::Failed, {}};
}

bool UserReplaces(platform::Prompt& prompt, const std::string& target) {
    return prompt.Message("「" + target + "」は既にあります。展開した図面で置き換えますか？",
                          platform::PromptIcon::Question,
                          platform::PromptButtons::YesNo) == platform::PromptAnswer::Yes;
}

}  // namespace

CompressedPlan ExpandCompressedPlan(platform::Prompt& prompt, std::string& startPlanPath) {
    if (!EndsInCompressedExtension(startPlanPath)) return {};
    const std::filesystem::path source = startPlanPath;
    std::filesystem::path folder = source.parent_path();
    if (folder.empty()) folder = ".";
    // A unique name beside the plan: the folder of the plan is the one the user can write to, and
    // no other file is touched until the expansion is whole.
    const std::filesystem::path temp = platform::MakeTempFile(folder, "%temp");
    if (temp.empty()) return Fail(prompt, startPlanPath);
    if (model::CopyFileLZ(source, temp) < 0) {
        RemoveQuietly(temp);
        return Fail(prompt, startPlanPath);
    }
    std::string target = startPlanPath;
    target.back() = 'z';
    std::error_code ec;
    if (std::filesystem::exists(target, ec) && !UserReplaces(prompt, target)) {
        startPlanPath.clear();
        return {Expansion::ExpandedUnnamed, temp};
    }
    // The temporary file is private; the plan takes the mode of a new file, or of the plan it replaces.
    if (!platform::ReplaceFile(temp, target).ok()) {
        RemoveQuietly(temp);
        return Fail(prompt, startPlanPath);
    }
    startPlanPath = target;
    return {Expansion::Expanded, {}};
}

}  // namespace shell
