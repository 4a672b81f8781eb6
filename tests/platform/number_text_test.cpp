// Numbers in stored texts are written and read with a point under any locale, a comma one included.
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/numbers.h"
#include "support/comma_locale.h"

namespace {

using platform::FixedText;
using platform::GeneralText;

TEST(NumberText, WritesAPointUnderACommaLocale) {
    testing_support::CommaLocale comma;
    KEST_REQUIRE_COMMA_LOCALE(comma);
    // Exact halves go to the even digit, so -0.125 gives -0.12 and 2.5 gives 2. GeneralText counts
    // significant digits and drops trailing zeros: 7.4999995 rounds to 7.500000 at seven digits
    // and is written 7.5.
    const struct {
        std::string written;
        const char* expected;
    } cases[] = {
        {FixedText(10.5, 4), "10.5000"},  {FixedText(-0.125, 2), "-0.12"},
        {FixedText(2.5, 0), "2"},         {FixedText(1e20, 2), "100000000000000000000.00"},
        {GeneralText(10.5, 7), "10.5"},   {GeneralText(7.4999995, 7), "7.5"},
        {GeneralText(1e20, 15), "1e+20"}, {GeneralText(0.0001, 15), "0.0001"},
        {GeneralText(4.5f, 7), "4.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.written, c.expected);
}

TEST(NumberText, ReadsAPointUnderACommaLocaleAsStrtodDoesInTheCLocale) {
    testing_support::CommaLocale comma;
    KEST_REQUIRE_COMMA_LOCALE(comma);
    // The used count includes leading blanks: two blanks and the five characters of -2.25 make 7.
    // Hexadecimal follows strtod, so 0x1p3 is 1 * 2^3 = 8, while a bare 0x yields only its 0.
    const struct {
        const char* text;
        std::optional<double> value;
        size_t used;
    } cases[] = {
        {"10.5", 10.5, 4},        {"  -2.25pt", -2.25, 7}, {"+3", 3, 2},
        {"1e3,", 1000, 3},        {"0x1p3", 8, 5},         {"0x", 0, 1},
        {".5", 0.5, 2},           {"10,5", 10, 2},         {"", std::nullopt, 0},
        {"abc", std::nullopt, 0}, {"-", std::nullopt, 0},  {"1e999", HUGE_VAL, 5},
        {"1e-999", 0, 6},
    };
    for (const auto& c : cases) {
        // A start value that no case expects shows that the count is also written, as 0, when
        // there is no number.
        size_t used = 99;
        EXPECT_EQ(platform::LeadingNumber(c.text, used), c.value) << c.text;
        EXPECT_EQ(used, c.used) << c.text;
    }
    EXPECT_EQ(platform::WholeNumberText(" 10.5 "), 10.5);
    EXPECT_EQ(platform::WholeNumberText("10.5 pt"), std::nullopt);
    EXPECT_EQ(platform::ParseNumberOr("10.5", 0), 10.5);
    // The whole text has to be a number here, so the comma leads to the default, where
    // LeadingNumber would take the 10.
    EXPECT_EQ(platform::ParseNumberOr("10,5", -1), -1);
}

}  // namespace
