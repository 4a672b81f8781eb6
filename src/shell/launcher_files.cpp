/*
 * Leaves the launcher its two messages in the program folder: one ini value naming a plan, and a
 * one-line command file. ChainLine only builds text, WriteChainFile saves it, and both writers
 * return the platform's status for the caller to judge.
 */
#include "shell/launcher_files.h"

#include <system_error>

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
    // Absolute, the handed path never begins with '-', which the next program would take as a switch.
    std::error_code ec;
    std::filesystem::path handed = std::filesystem::absolute(std::filesystem::path(planPath), ec);
    if (ec) handed = planPath;
    // Only the name changes: /plans/a.jxz is handed over as a.jxx in the same folder, and no file
    // is renamed here.
    handed.replace_extension(".jxx");
    return "\\Pelmor.exe " + platform::WindowsFromNative(handed.string());
}

platform::Status WriteChainFile(const std::filesystem::path& programFolder, std::string_view planPath) {
    return platform::AtomicSaveBytes(programFolder / kChainFileName,
                                     platform::ToCp932(ChainLine(planPath) + "\r\n"));
}

}  // namespace shell
