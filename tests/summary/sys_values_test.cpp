/*
 * Checks how texts become numbers and how those numbers reach formulas. ParseStandardNumber is
 * tested alone first, then GetSysValue, which picks a plan text or a setting by number, and last
 * the _sys built-in, run through parser and evaluator. PlanValues links the last two by answering
 * the evaluator from a plan and a settings store. An absent value and a value of 0 are kept apart
 * until the evaluator, which yields 0.
 */
#include "summary/sys_values.h"

#include <gtest/gtest.h>

#include <optional>

#include "formula_fixture.h"
#include "model/plan.h"
#include "platform/settings_store.h"
#include "summary/formula_eval.h"
#include "summary/formula_nodes.h"
#include "summary/formula_parser.h"
#include "summary/formula_text.h"
#include "support/temp_dir.h"

namespace formula_test {
namespace {

TEST(FormulaText, NumbersAreReadByOneRule) {
    struct Case {
        std::string text;
        std::optional<double> value;
    };
    // Too large and too small are treated differently: 1 followed by 400 zeros exceeds the range
    // of a double and gives no value, while 1e-999 is rounded to 0. Blanks around a number are
    // accepted, but nothing else may follow the digits, so 12m is refused as a whole.
    const Case cases[] = {
        {"3.306", 3.306},
        {" 12.50 ", 12.5},
        {"+5", 5.0},
        {"-0.01", -0.01},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"1" + std::string(400, '0'), std::nullopt},
        {"1e999", std::nullopt},
        {"1e-999", 0.0},
        {"0." + std::string(400, '0') + "1", 0.0},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {".", std::nullopt},
        {"abc", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"1,000", std::nullopt},
        {"１２", std::nullopt},  // full-width digits are no digits
        {"12m", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(summary::ParseStandardNumber(c.text), c.value) << c.text;
}

// Holds references only, so the plan and the settings must outlive it.
struct PlanValues : summary::FormulaValues {
    PlanValues(const model::Plan& plan, const platform::SettingsStore& settings)
        : plan(plan), settings(settings) {}
    bool GetFormulaQuantity(int16_t, double& value) override {
        value = 0;
        return true;
    }
    // When there is no value, the result is false and the output argument is left as it was.
    bool GetSysValue(int16_t n, double& value) override {
        const std::optional<double> v = summary::GetSysValue(plan, settings, n);
        if (v) value = *v;
        return v.has_value();
    }
    const model::Plan& plan;
    const platform::SettingsStore& settings;
};

TEST(SysValues, DesignSummaryTextsAndTheTsuboSetting) {
    testing_support::TempDir dir;
    platform::SettingsStore settings(dir / "settings.ini");
    model::Plan plan;
    // The position in Texts is not the number asked for: the 165.30 at index 5 answers 0, the 45.5
    // at index 9 answers 5 and the 3.5 at index 14 answers 8. Numbers 3 and 10 come from
    // AreaValueStrings instead.
    plan.BukkenData.Texts = {"",      "",     "",     "", "", "165.30", "60.10", "",
                             "60.10", "45.5", "0.00", "", "", "abc",    "3.5",   ""};
    plan.wide.AreaValueStrings[0] = "120.00";
    plan.wide.AreaValueStrings[1] = "7.25";

    struct Case {
        int16_t n;
        std::optional<double> value;
    };
    // A known number whose text cannot be read has no value, but a number outside the known ones,
    // such as -1, 11 or 200, is 0. Number 9 gives 3.306 while nothing is saved.
    const Case cases[] = {
        {0, 165.3},        {1, 60.1}, {2, std::nullopt}, {3, 120.0}, {4, 60.1}, {5, 45.5}, {6, 0.0},
        {7, std::nullopt}, {8, 3.5},  {9, 3.306},        {10, 7.25}, {11, 0.0}, {-1, 0.0}, {200, 0.0},
    };
    for (const Case& c : cases) EXPECT_EQ(summary::GetSysValue(plan, settings, c.n), c.value) << c.n;

    ASSERT_TRUE(settings.Save("BRASKO2", "Zumen", "TuboPara", "3.3058"));
    EXPECT_EQ(summary::GetSysValue(plan, settings, 9), 3.3058);
    // A saved text that is no number does not fall back to 3.306.
    ASSERT_TRUE(settings.Save("BRASKO2", "Zumen", "TuboPara", "坪"));
    EXPECT_EQ(summary::GetSysValue(plan, settings, 9), std::nullopt);
}

TEST(SysValues, TheBuiltInReadsThem) {
    testing_support::TempDir dir;
    platform::SettingsStore settings(dir / "settings.ini");
    model::Plan plan;
    PlanValues values(plan, settings);
    summary::FormulaTables t;
    // The argument may follow after a blank or in parentheses. The plan is left unfilled, and
    // evaluation must still succeed.
    for (auto [text, expected] : {std::pair{"_sys 9", 3.306}, {"_sys(11)", 0.0}, {"_sys 3", 0.0}}) {
        const int16_t root = summary::ParseFormulaText(t, text);
        const platform::Result<double> v = summary::EvalFormulaNode(t, values, root);
        // Freed before the assertion, which leaves the test at once when it fails and would skip
        // the release.
        summary::FreeFormulaNode(t, root);
        ASSERT_TRUE(v) << text;
        EXPECT_EQ(v.value(), expected) << text;
    }
}

}  // namespace
}  // namespace formula_test
