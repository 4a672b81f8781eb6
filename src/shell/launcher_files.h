#pragma once
// The two files by which the editor speaks to the launcher: the record of the plan saved last, which
// the launcher offers to continue, and chain.dat, the command line the launcher runs once the editor
// has ended. Both lie in the program folder, in CP932, with paths in the '\' form of the files.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace shell {

inline constexpr std::string_view kLauncherIniName = "kestmenu.ini";
inline constexpr std::string_view kChainFileName = "chain.dat";

// [File] ZumenFile1 of kestmenu.ini; the rest of the file stays as it is.
platform::Status WriteLauncherRecord(const std::filesystem::path& programFolder, std::string_view planPath);

// "\Pelmor.exe " and the plan's absolute path with ".jxx" in place of its extension (after it when it has
// none). The launcher starts the program named first, in its own folder, with the rest as one argument.
std::string ChainLine(std::string_view planPath);
// The line and CR LF as the whole of chain.dat, which the launcher never sees half written.
platform::Status WriteChainFile(const std::filesystem::path& programFolder, std::string_view planPath);

}  // namespace shell
