#pragma once
// The user's own folders, the parents of the settings, the log and the single-instance lock. A
// variable that is unset or not absolute is passed over, as the XDG base-directory rules say, so that
// nothing lands in the working folder or in a folder every user shares.
#include <filesystem>

namespace platform {

// $HOME, else the home folder of the user's password entry; empty when neither names an absolute
// folder.
std::filesystem::path HomeFolder();

// The absolute path the environment variable holds, else empty.
std::filesystem::path AbsoluteFromEnvironment(const char* variable);

}  // namespace platform
