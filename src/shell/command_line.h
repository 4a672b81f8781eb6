#pragma once
// The command line of the editor: the plan to open and the switches with which the launcher and other
// callers start it in a particular way.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace shell {

struct CommandLine {
    bool DebugMode = false;
    // The whole line was "-DEBUG": the work window is shown as well.
    bool ShowWorkForm = false;
    bool AboSwitch = false;
    bool ShowGaikouPatternMenu = false;
    // First: "-po" 1, "-po2" 2; second: "-hwh" 1, "-hws" 2.
    std::array<int16_t, 2> PrintModes{};
    bool StartShitaeLoad = false;
    bool StartShitaeScan = false;
    int16_t StartShitaeType = 0;  // 1 the plan underlay, 0 the site underlay
    bool StartSitePlan = false;
    std::string StartPlanPath;
};

// The settings of a command line (everything after the program name). The first token that is no
// switch is the plan name, and takes the rest of the line with it.
CommandLine ParseCommandLine(std::string_view line);

// The arguments after the program name joined by single blanks, as the platform hands one line to a
// program: an argument holding blanks comes back whole when it is the last, as a plan path is.
std::string JoinArguments(int argc, const char* const* argv);

}  // namespace shell
