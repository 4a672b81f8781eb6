#pragma once
// The file chooser that stands in for the texture browser: a picture under the program folder, given
// back by its name relative to that folder ('\' separators), as the browser gives it.
#include <QWidget>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/prompt.h"

namespace rooms {

// None when cancelled, or (with a beep) when the file lies outside the program folder.
std::optional<std::string> ChooseTextureUnder(QWidget* owner, const std::filesystem::path& programFolder,
                                              const std::string& initial, platform::Prompt& prompt);

}  // namespace rooms
