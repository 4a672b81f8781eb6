#pragma once
// A request from another program of the user's to open a plan in the running editor. It arrives on
// the single-instance socket (platform::SingleInstance::SetOpenHandler); the editor opens it as the
// File menu does, save prompt first, unless a dialog holds the editor or the file is no plan file.
#include <filesystem>
#include <functional>

#include "platform/prompt.h"

namespace shell {

struct OpenRequestHost {
    platform::Prompt& prompt;
    // True while an application-modal dialog is open.
    std::function<bool()> busy;
    // The plan window's CmdOpenFileByName.
    std::function<void(const std::filesystem::path&)> openFileByName;
};

// Only an existing regular ".jxz" file is opened; anything else is passed over.
bool IsOpenablePlan(const std::filesystem::path& path);
// The request's handling (the label's change of the original): passed over when the path is no plan
// file, refused with "作業中のため図面読み込みはできません。" while the editor is busy, else opened.
void Label1_Change(OpenRequestHost& host, const std::filesystem::path& path);

}  // namespace shell
