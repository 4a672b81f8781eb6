/*
 * Checks three small shell functions against fixed values: which buttons and ribbons a mode key
 * releases, how two progress displays turn a value and maximum into a percentage, and how the
 * version label is written. The functions are called directly, without a window or plan.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/mode_palette.h"
#include "shell/progress_percent.h"
#include "shell/version_text.h"

namespace {

TEST(PlanModeReset, ReleasesEveryOtherMode) {
    const std::vector<std::string_view> allButtons = {
        "kSelect", "kInputRoom", "kInputTategu", "kInputKaidan", "kInputKabe", "kInputBihin", "kGaikou",
        "kLine",   "kRect",      "kDelete",      "kKabeatu",     "kSunpou",    "kText"};
    // Keeps the order of allButtons, since buttonsUp is compared as an ordered list. A key that is
    // not among them, such as "kgaikou", leaves all thirteen.
    const auto without = [&allButtons](std::string_view key) {
        std::vector<std::string_view> rest;
        for (std::string_view b : allButtons)
            if (b != key) rest.push_back(b);
        return rest;
    };
    // Where a ribbon stays down its number is missing from ribbonsUp, 3 for kGaikou and 0 for
    // kInputRoom, and noneDown is false. With all five up, noneDown is true.
    struct Case {
        const char* key;
        std::vector<int> ribbonsUp;
        bool noneDown;
    } cases[] = {
        {"kInputKabe", {0, 1, 2, 3, 4}, true},
        {"kGaikou", {0, 1, 2, 4}, false},
        {"kSelect", {0, 1, 2, 3, 4}, true},
        {"kInputRoom", {1, 2, 3, 4}, false},
        // Keys are compared exactly.
        {"kgaikou", {0, 1, 2, 3, 4}, true},
    };
    for (const Case& c : cases) {
        const shell::ModeReset r = shell::PlanModeReset(c.key);
        EXPECT_EQ(r.ribbonsUp, c.ribbonsUp) << c.key;
        EXPECT_EQ(r.noneRibbonDown, c.noneDown) << c.key;
        EXPECT_EQ(r.buttonsUp, without(c.key)) << c.key;
    }
}

TEST(ProgressPercent, TheWaitWindowCutsAndTheProgressDialogRoundsToEven) {
    struct Case {
        int32_t value, max;
        int wait;
        std::optional<int> progress;
    } cases[] = {
        {1, 3, 33, 33},
        {2, 3, 66, 67},
        {1, 8, 12, 12},
        {3, 8, 37, 38},
        {5, 8, 62, 62},
        {0, 5, 0, 0},
        {5, 5, 100, 100},
        // Beyond what a bar shows, or no maximum to divide by.
        {7, 5, 100, std::nullopt},
        {-1, 5, 0, std::nullopt},
        {1, 0, 0, std::nullopt},
        {1, -4, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shell::WaitPercent(c.value, c.max), c.wait) << c.value << "/" << c.max;
        EXPECT_EQ(shell::ProgressPercent(c.value, c.max), c.progress) << c.value << "/" << c.max;
    }
}

TEST(VersionLabelText, PlainDecimalNumbers) {
    EXPECT_EQ(shell::VersionLabelText(1, 5, 44), "Version 1.5.44");
    EXPECT_EQ(shell::VersionLabelText(10, 0, 0), "Version 10.0.0");
}

}  // namespace
