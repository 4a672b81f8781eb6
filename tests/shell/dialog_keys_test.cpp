/*
 * Checks which typed characters the dialog boxes take and how their numbers pass between text and
 * value. The key rules are called directly, without a window.
 */
#include "shell/dialog_keys.h"

#include <gtest/gtest.h>

#include "shell/single_text.h"

namespace {

using shell::KeyAction;
constexpr KeyAction A = KeyAction::Accept, D = KeyAction::Discard, B = KeyAction::DiscardWithBeep;

// One row per character: Backspace, Enter, the blank, a digit, a full-width digit, minus, point, a
// letter.
TEST(DialogKeys, EachBoxTakesItsCharacters) {
    // Each row's expected list runs parallel to these keys and must be as long, since the loop
    // indexes both with i. For '-' at index 5 the angle box accepts, the number box beeps and the
    // distance box discards silently.
    const std::vector<char32_t> keys = {8, 13, ' ', '7', 0xFF17, '-', '.', 'a'};
    struct Row {
        const char* box;
        KeyAction (*rule)(char32_t);
        std::vector<KeyAction> expected;
    };
    const std::vector<Row> rows = {
        {"angle", shell::AngleBoxKey, {A, D, D, A, A, A, D, D}},
        {"number", shell::NumberBoxKey, {A, D, A, A, A, B, B, B}},
        {"distance", shell::DistanceBoxKey, {D, D, D, A, A, D, D, D}},
    };
    for (const Row& r : rows)
        for (size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(r.rule(keys[i]), r.expected[i]) << r.box << " " << uint32_t(keys[i]);
}

TEST(SingleText, ReadsAndWritesTheDialogsNumbers) {
    EXPECT_EQ(shell::SingleText(0), "0");
    EXPECT_EQ(shell::SingleText(90), "90");
    EXPECT_EQ(shell::SingleText(12.5f), "12.5");
    // The float nearest to -0.1 is not exact; its text must not show the surplus digits.
    EXPECT_EQ(shell::SingleText(-0.1f), "-0.1");
    EXPECT_EQ(shell::ParseSingle(" -45 "), -45.0f);
    // 1e99 is beyond the float range of about 3.4e38.
    for (const char* bad : {"", "-", "1-", "--1", "abc", "1e99"})
        EXPECT_FALSE(shell::ParseSingle(bad)) << bad;
    EXPECT_EQ(shell::ParseLong("450\r\n"), 450);
    EXPECT_FALSE(shell::ParseLong(""));
    EXPECT_TRUE(shell::IsNumeric("12.5"));
    EXPECT_FALSE(shell::IsNumeric(""));
}

}  // namespace
