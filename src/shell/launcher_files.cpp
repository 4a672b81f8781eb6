#include "shell/launcher_files.h"

#include "platform/atomic_file.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

namespace shell {

platform::Status WriteLauncherRecord(const std::filesystem::path& programFolder, std::string_view planPath) {
    return platform::IniSet(programFolder / kLauncherIniName, "File", "ZumenFile1",
                            platform::WindowsFromNative(planPath));
}

std::string ChainLine(std::string_view planPath) {
    std::filesystem::path handed(planPath);
    handed.replace_extension(".jxx");
    return "\\Pelmor.exe " + platform::WindowsFromNative(handed.string());
}

platform::Status WriteChainFile(const std::filesystem::path& programFolder, std::string_view planPath) {
    return platform::AtomicSaveBytes(programFolder / kChainFileName,
                                     platform::ToCp932(ChainLine(planPath) + "\r\n"));
}

}  // namespace shell
