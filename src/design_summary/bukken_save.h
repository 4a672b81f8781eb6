#pragma once
// The checks of the construction settings save dialog: a name, its extension and a folder that takes
// a file of that name. Nothing is stored under the name.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/prompt.h"

namespace design_summary {

// The name the dialog proposes and the caption of its file list for the construction method.
struct SaveDialogStart {
    std::string fileTitle;
    std::string listCaption;
};
SaveDialogStart SaveDialogStartOf(int16_t method);
// The folder the dialog's list shows: the method's, and that of 在来工法 for any other method (a plan
// file may hold any number there).
std::filesystem::path SaveDialogFolder(const std::filesystem::path& dataFolder, int16_t method);

// The save button: the name as the name box then shows it, or nothing when the dialog stays open
// (after telling the user). An empty folder is the folder of the current method. A name already in
// the folder, a link included, passes untouched; the probe of a new name never follows a link.
std::optional<std::string> CheckSaveName(std::string name, const std::filesystem::path& folder,
                                         const std::filesystem::path& methodFolder, platform::Prompt& prompt);

}  // namespace design_summary
