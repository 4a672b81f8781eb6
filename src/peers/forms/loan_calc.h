#pragma once
// The loan calculator Sundal of the program folder: the editor's windows step aside while it runs.
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/prompt.h"

namespace peers {

// Starts the calculator with the arguments (an argument vector), hides the windows that are shown
// (the plan window last) and waits for the process to end, letting events through; then the windows
// come back as they were. A program that cannot start is told with the reason, the windows untouched.
void ExecLoanCalc(platform::Prompt& prompt, const std::filesystem::path& programFolder,
                  const std::vector<std::string>& arguments, const std::vector<QWidget*>& windows,
                  QWidget* planWindow);

}  // namespace peers
