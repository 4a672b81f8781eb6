#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

struct Expected {
    std::string plan;
    bool debug = false;
    bool workForm = false;
    bool gaikouMenu = false;
    std::array<int16_t, 2> printModes{};
};

TEST(ParseCommandLine, TokensSwitchesAndThePlanName) {
    struct Case {
        const char* line;
        Expected expected;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"C:\\物件\\A邸.jxz", {"C:\\物件\\A邸.jxz"}},
        // A path with blanks comes back whole, runs of blanks included, when it ends the line.
        {"-m /home/u/my  plan.jxz", {"/home/u/my  plan.jxz", false, false, true}},
        {"   -m    plan.jxz", {"plan.jxz", false, false, true}},
        // A quoted path followed by more text gets it with one blank more; later switches are text.
        {"\"/a b/c.jxz\" -m", {"/a b/c.jxz  -m"}},
        {"\"/a b/c.jxz\"", {"/a b/c.jxz"}},
        // An unclosed quote keeps the quote and swallows the rest of the line.
        {"-debug \"/a b -m", {"\"/a b -m", true}},
        {"-po2 x.tdd", {"x.tdd", false, false, false, {2, 0}}},
        {"-po -hws x.tdd", {"x.tdd", false, false, false, {1, 2}}},
        {"-po2 -po -hwh -hws x", {"x", false, false, false, {1, 2}}},
        {"-pA -p -pq2 plan.jxz", {"plan.jxz"}},
        // Case matters: these are plan names.
        {"-Debug", {"-Debug"}},
        {"-M plan.jxz", {"-M plan.jxz"}},
        {"-shikichi", {"-shikichi"}},
        // The whole line "-DEBUG" also shows the work window; "-debug" or "-DEBUG" among others do not.
        {"-DEBUG", {"", true, true}},
        {"-debug", {"", true, false}},
        {"-DEBUG -m", {"", true, false, true}},
        {"-X -x -j -J -abo", {}},
        {"-m   ", {"", false, false, true}},
        // Tabs are not blanks.
        {"\t-m", {"\t-m"}},
    };
    for (const Case& c : cases) {
        const shell::CommandLine r = shell::ParseCommandLine(c.line);
        EXPECT_EQ(r.StartPlanPath, c.expected.plan) << c.line;
        EXPECT_EQ(r.DebugMode, c.expected.debug) << c.line;
        EXPECT_EQ(r.ShowWorkForm, c.expected.workForm) << c.line;
        EXPECT_EQ(r.ShowGaikouPatternMenu, c.expected.gaikouMenu) << c.line;
        EXPECT_EQ(r.PrintModes, c.expected.printModes) << c.line;
    }
}

TEST(ParseCommandLine, UnderlaySwitchesTheLastKindWins) {
    struct Case {
        const char* line;
        bool load, scan;
        int16_t kind;
        bool site;
    } cases[] = {
        {"-ShitaeZL", true, false, 1, false},          {"-ShitaeSS", false, true, 0, false},
        {"-ShitaeZL -ShitaeZS", true, true, 1, false}, {"-ShitaeZL -ShitaeSS", true, true, 0, false},
        {"-Shikichi -ShitaeSL", true, false, 0, true},
    };
    for (const Case& c : cases) {
        const shell::CommandLine r = shell::ParseCommandLine(c.line);
        EXPECT_EQ(r.StartShitaeLoad, c.load) << c.line;
        EXPECT_EQ(r.StartShitaeScan, c.scan) << c.line;
        EXPECT_EQ(r.StartShitaeType, c.kind) << c.line;
        EXPECT_EQ(r.StartSitePlan, c.site) << c.line;
    }
    EXPECT_TRUE(shell::ParseCommandLine("-abo").AboSwitch);
}

TEST(JoinArguments, AnArgumentWithBlanksComesBackExactlyAsThePlanName) {
    const char* argv[] = {"kestrum", "-m", "/home/u/物件/A 邸/  two  blanks.jxz"};
    const std::string line = shell::JoinArguments(3, argv);
    EXPECT_EQ(line, "-m /home/u/物件/A 邸/  two  blanks.jxz");
    EXPECT_EQ(shell::ParseCommandLine(line).StartPlanPath, argv[2]);
    const char* alone[] = {"kestrum"};
    EXPECT_EQ(shell::JoinArguments(1, alone), "");
}

}  // namespace
