/*
 * Turns one line of text into start settings by cutting tokens off its front. Each token is tried
 * as a switch first; the first one that is not a switch ends the parsing and becomes the plan path
 * together with whatever follows it. Switches therefore have to stand before the path. Joining the
 * arguments without quotes relies on this rule.
 */
#include "shell/command_line.h"

namespace shell {
namespace {

// The functions write straight into the settings, so of two switches for the same field the later
// one on the line wins: "-po -po2" leaves PrintModes[0] at 2. The load and scan flags are separate
// fields and can both end up set.
struct Switch {
    std::string_view token;
    void (*apply)(CommandLine&);
};

// Tested in this order, exactly and with regard to case; "-po2" comes before the "-p" prefix.
constexpr Switch kSwitches[] = {
    {"-DEBUG", [](CommandLine& c) { c.DebugMode = true; }},
    {"-debug", [](CommandLine& c) { c.DebugMode = true; }},
    {"-X", [](CommandLine&) {}},
    {"-x", [](CommandLine&) {}},
    {"-m", [](CommandLine& c) { c.ShowGaikouPatternMenu = true; }},
    {"-j", [](CommandLine&) {}},
    {"-J", [](CommandLine&) {}},
    {"-po", [](CommandLine& c) { c.PrintModes[0] = 1; }},
    {"-po2", [](CommandLine& c) { c.PrintModes[0] = 2; }},
    {"-abo", [](CommandLine& c) { c.AboSwitch = true; }},
    {"-hwh", [](CommandLine& c) { c.PrintModes[1] = 1; }},
    {"-hws", [](CommandLine& c) { c.PrintModes[1] = 2; }},
    {"-ShitaeZL",
     [](CommandLine& c) {
         c.StartShitaeLoad = true;
         c.StartShitaeType = 1;
     }},
    {"-ShitaeZS",
     [](CommandLine& c) {
         c.StartShitaeScan = true;
         c.StartShitaeType = 1;
     }},
    {"-ShitaeSL",
     [](CommandLine& c) {
         c.StartShitaeLoad = true;
         c.StartShitaeType = 0;
     }},
    {"-ShitaeSS",
     [](CommandLine& c) {
         c.StartShitaeScan = true;
         c.StartShitaeType = 0;
     }},
    {"-Shikichi", [](CommandLine& c) { c.StartSitePlan = true; }},
};

// Returns whether the token was consumed, not whether it changed a setting: "-x" and "-pabc"
// return true and do nothing. The comparison respects case, so "-Debug" is no switch and is taken
// as the plan name.
bool ApplySwitch(std::string_view token, CommandLine& c) {
    for (const Switch& s : kSwitches) {
        if (token == s.token) {
            s.apply(c);
            return true;
        }
    }
    // Any other "-p" token carries text that nothing uses.
    return token.starts_with("-p");
}

// Takes the next token off the front of rest; leading blanks (not tabs) go first.
std::string_view NextToken(std::string_view& rest) {
    const size_t start = rest.find_first_not_of(' ');
    rest.remove_prefix(start == std::string_view::npos ? rest.size() : start);
    std::string_view token;
    if (rest.starts_with('"')) {
        const size_t close = rest.find('"', 1);
        // With no closing quote the whole remainder is the token, opening quote included.
        if (close == std::string_view::npos) {
            token = rest;
            rest = {};
        } else {
            // The quotes are dropped: from "a b" c, with a b quoted, the token is a b and the rest
            // starts with the blank before c.
            token = rest.substr(1, close - 1);
            rest.remove_prefix(close + 1);
        }
    } else {
        const size_t blank = rest.find(' ');
        token = rest.substr(0, blank);
        // Just one blank goes with the token. Further blanks stay in rest, so a path with a double
        // blank can be put together again unchanged.
        rest.remove_prefix(blank == std::string_view::npos ? rest.size() : blank + 1);
    }
    return token;
}

}  // namespace

CommandLine ParseCommandLine(std::string_view line) {
    CommandLine c;
    // Compares the whole line, so "-DEBUG" followed by a plan path sets DebugMode through the
    // table but not ShowWorkForm.
    if (line == "-DEBUG") {
        c.DebugMode = true;
        c.ShowWorkForm = true;
    }
    std::string_view rest = line;
    while (!rest.empty()) {
        const std::string_view token = NextToken(rest);
        if (token.empty() && rest.empty()) break;  // blanks after the last token
        if (ApplySwitch(token, c)) continue;
        c.StartPlanPath = std::string(token);
        // For "-m C:\My Plans\a.jxz" the token is "C:\My" and rest is "Plans\a.jxz"; the blank
        // that NextToken removed is put back between them.
        if (!rest.empty()) {
            c.StartPlanPath += ' ';
            c.StartPlanPath += rest;
        }
        break;
    }
    return c;
}

std::string JoinArguments(int argc, const char* const* argv) {
    std::string line;
    // Starts at 1 to leave out the program name; with no further arguments the line is empty.
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return line;
}

}  // namespace shell
