#pragma once
// Every program of the package runs through one chain: the launcher hides, runs the program, waits for
// its end, then runs the line the program left in chain.dat, until no line is left, and shows itself.
//
// A line is "\name.exe" and, after one blank, the rest. The name must be a bare executable file of the
// program folder; the rest becomes one argument (a '\' path converted to the native form, or a switch).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prompt.h"
#include "platform/result.h"

namespace launcher {

namespace fs = std::filesystem;

// Starts a program by argument vector and waits for its end while window events go on.
class ProcessStarter {
  public:
    virtual ~ProcessStarter() = default;
    // False when the program could not be started; else returns once it has finished.
    virtual bool RunAndWait(const fs::path& program, const std::vector<std::string>& arguments) = 0;
};

// The launcher window as the chain sees it.
class ChainWindow {
  public:
    virtual ~ChainWindow() = default;
    virtual void HideForChain() = 0;
    // Shown, raised and made the active window.
    virtual void ShowAfterChain() = 0;
};

struct ChainCommand {
    fs::path program;
    std::vector<std::string> arguments;
};

// The program and argument of a line, or why it names no program of the program folder.
platform::Result<ChainCommand> ParseChainLine(const fs::path& programFolder, std::string_view line);

// The first line of chain.dat without its line end; empty when the file cannot be read or holds none.
std::string ReadChainLine(const fs::path& programFolder);

struct ChainServices {
    fs::path programFolder;
    ProcessStarter& starter;
    ChainWindow& window;
    platform::Prompt& prompt;
};

inline constexpr std::string_view kProgramNotFound = "プログラムが見つかりません";

// Runs `line` and every line chained after it; returns with the launcher window shown.
void RunChain(ChainServices& services, std::string line);

}  // namespace launcher
