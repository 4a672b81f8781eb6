/*
 * Runs a line that names a program, then whatever line that program leaves in the chain file,
 * until none is left or one cannot be run. RunChain drives the loop: it removes the chain file,
 * hides the window, has ParseChainLine turn the line into a program and an argument, waits for the
 * program's end and asks ReadChainLine for the next line. The removal has to come before the
 * start, since a line found afterwards is taken as the order of the program just run.
 */
#include "launcher/program_chain.h"

#include <fstream>
#include <system_error>

#include "launcher/launcher_files.h"
#include "launcher/launcher_log.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

namespace launcher {

namespace {

bool EndsWithExe(std::string_view name) {
    if (name.size() < 4) return false;
    std::string tail(name.substr(name.size() - 4));
    for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return tail == ".exe";
}

bool IsExecutableFile(const fs::path& file) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (ec || !fs::is_regular_file(status)) return false;
    const fs::perms any = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    return (status.permissions() & any) != fs::perms::none;
}

}  // namespace

platform::Result<ChainCommand> ParseChainLine(const fs::path& programFolder, std::string_view line) {
    if (line.empty() || line.front() != '\\')
        return platform::Error("no program folder name in line: " + std::string(line));
    line.remove_prefix(1);
    const size_t blank = line.find(' ');
    std::string_view name = line.substr(0, blank);
    // The suffix is optional in the line and is not part of the file looked for: "\plan.exe" and
    // "\plan" both lead to the file "plan".
    if (EndsWithExe(name)) name.remove_suffix(4);
    // Separators and the two dot names are refused so that the name joined below is an entry of
    // the program folder itself.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("\\/") != std::string_view::npos)
        return platform::Error("not a program of the program folder: " + std::string(name));
    ChainCommand command{programFolder / std::string(name), {}};
    if (!IsExecutableFile(command.program))
        return platform::Error("no executable file " + command.program.string());
    // One blank is cut off and the rest, further blanks included, becomes a single argument; a
    // line that ends at the blank gives none.
    if (blank != std::string_view::npos && blank + 1 < line.size())
        command.arguments.push_back(platform::NativeFromWindows(line.substr(blank + 1)));
    return command;
}

std::string ReadChainLine(const fs::path& programFolder) {
    std::ifstream in(programFolder / kChainFile, std::ios::binary);
    if (!in) return {};
    std::string first;
    std::getline(in, first);
    while (!first.empty() && (first.back() == '\r' || first.back() == '\n')) first.pop_back();
    return platform::FromCp932(first);
}

void RunChain(ChainServices& services, std::string line) {
    const fs::path chainFile = services.programFolder / kChainFile;
    for (;;) {
        std::error_code ec;
        // A file left in place would be read again after the run and start the same program once
        // more.
        fs::remove(chainFile, ec);
        services.window.HideForChain();
        platform::Result<ChainCommand> command = ParseChainLine(services.programFolder, line);
        const bool ran =
            command.ok() && services.starter.RunAndWait(command.value().program, command.value().arguments);
        if (!ran) {
            if (!command.ok()) platform::LogRefusal(LogCategory(), "chain line", command.error());
            services.window.ShowAfterChain();
            services.prompt.Message(kProgramNotFound, platform::PromptIcon::Error,
                                    platform::PromptButtons::Ok, kApplicationTitle);
            return;
        }
        line = ReadChainLine(services.programFolder);
        if (line.empty()) break;
    }
    services.window.ShowAfterChain();
}

}  // namespace launcher
