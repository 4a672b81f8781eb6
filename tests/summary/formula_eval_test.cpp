/*
 * Checks formula evaluation from text to value: a formula is parsed into nodes of the shared
 * FormulaTables, evaluated against TableValues and released by the caller. The cases run under
 * three recursion limits, so the recursive walk and the step walk must agree on values and errors
 * alike. ExpectValue compares the state of the tables before and after each formula, so a node or
 * frame left behind is reported with the formula that caused it. Functions come from
 * LoadKeisanText, which must run before a formula that calls them is parsed.
 */
#include "summary/formula_eval.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <variant>

#include "formula_fixture.h"
#include "summary/formula_nodes.h"
#include "summary/formula_parser.h"
#include "summary/formula_symbols.h"

namespace formula_test {
namespace {

using summary::FormulaTables;

// Names a part of the expected error message; the rest of the message is free to change.
struct Fails {
    const char* reason;
};
using Expected = std::variant<double, Fails>;

// Parses, evaluates and releases; every way out leaves the tables' counts as they were.
void ExpectValue(FormulaTables& t, TableValues& values, const std::string& text, const Expected& expected) {
    const EvalState before = StateOf(t);
    const int16_t root = summary::ParseFormulaText(t, text);
    ASSERT_NE(root, -1) << text;
    const platform::Result<double> v = summary::EvalFormulaNode(t, values, root);
    // Released before the checks, because a failing ASSERT returns at once and would leave the
    // nodes in the tables. It leaves only this helper, so a loop over cases goes on with the next
    // one.
    summary::FreeFormulaNode(t, root);
    if (const double* value = std::get_if<double>(&expected)) {
        ASSERT_TRUE(v) << text << ": " << v.error().message;
        EXPECT_DOUBLE_EQ(v.value(), *value) << text;
    } else {
        ASSERT_FALSE(v) << text << " gave " << v.value();
        EXPECT_NE(v.error().message.find(std::get<Fails>(expected).reason), std::string::npos)
            << text << ": " << v.error().message;
    }
    EXPECT_EQ(StateOf(t), before) << text;
}

// Every case runs through the recursive walk, the step walk alone, and the two mixed.
class FormulaEval : public ::testing::TestWithParam<int16_t> {
  protected:
    // Set before any formula is evaluated. At 0 the step walk does everything, and at 2 a nested
    // formula starts in recursion and is handed over to the steps.
    FormulaEval() { t.scratch.recursionLimit = GetParam(); }
    FormulaTables t;
};

INSTANTIATE_TEST_SUITE_P(Walks, FormulaEval, ::testing::Values(200, 0, 2), [](const auto& info) {
    return info.param == 200 ? std::string("Recursive")
           : info.param == 0 ? std::string("Steps")
                             : std::string("Mixed");
});

TEST_P(FormulaEval, TheLanguageCases) {
    // This is 1e200. The product of two is already 1e400, beyond the largest double of about
    // 1.8e308.
    const std::string big = "1" + std::string(200, '0');
    struct Case {
        std::string text;
        Expected expected;
    };
    // Comparisons give -1 for true and 0 for false and group from the left: 1<2<0 is (-1)<0, hence
    // -1, and (1<2)*5 is -5. In a ~ conditional each clause is a condition and a value. A
    // condition of 0.5 does not hold while -0.5 does, which fits rounding down to 0 and -1. The
    // value is the second item even when more follow, so (1,2,3) gives 2, and when no clause holds
    // the result is 0.
    const Case cases[] = {
        {"+1", 1.0},
        {"1+", 1.0},
        {"2*-3", -6.0},
        {"1<2<0", -1.0},
        {"1=>0", 0.0},
        {"1>=0", -1.0},
        {"1.5.3", 1.5},
        {".", 0.0},
        {"1 2", 1.0},
        {"int 2.7+1", 3.0},
        {"int -2.5", -3.0},  // down, toward minus infinity
        {"k12", 12.0},
        {"(1<2)*5", -5.0},
        {"(2<1)*5", 0.0},
        {"1<>1", 0.0},
        {"2<=2", -1.0},
        {"(1,2)*3", 6.0},  // a list as operand is its last item
        {"~(0.5,1),(1,2)", 2.0},
        {"~(-0.5,1),(1,2)", 1.0},
        {"~(0,1),(0,2)", 0.0},
        {"~(1,7)", 0.0},      // a single clause offers its own items as clauses; neither is a list
        {"~(1),(1,2)", 2.0},  // a clause of one item never holds
        {"~(1,2,3),(1,4)", 2.0},
        {"abs -3", 3.0},
        {"sqr 16", 4.0},
        {"_sys 9.5", 7.0},  // design-summary number 10, halves to even
        {"_sys 10.5", 7.0},
        {"SERACH_1F_CONS_NO k99", 0.0},  // the operand is not evaluated
        {"1/0", Fails{"division by zero"}},
        {"1/(k12-12)", Fails{"division by zero"}},
        {"0/0", Fails{"division by zero"}},
        {"sqr -1", Fails{"negative"}},
        {"k99", Fails{"system value 99"}},
        {"_sys 2", Fails{"design-summary value 2 is not a number"}},
        {"_sys 40000", Fails{"overflow"}},
        {big + "*" + big + "*" + big + "*" + big, Fails{"overflow"}},
    };
    TableValues values;
    // A nullopt entry stands for a number that is known but has no value to give, which leads k99
    // and _sys 2 into their error cases.
    values.quantities = {{12, 12.0}, {99, std::nullopt}};
    values.sysValues = {{10, 7.0}, {2, std::nullopt}};
    for (const Case& c : cases) ExpectValue(t, values, c.text, c.expected);
    EXPECT_EQ(LiveFormulaNodes(t), 0);
}

TEST_P(FormulaEval, ASearchNeverAsksForItsOperand) {
    TableValues values;
    ExpectValue(t, values, "SERACH_ALL_CONS_NO(k5+k6)", 0.0);
    // The 0 alone could not show that k5 and k6 were left alone; the call count does.
    EXPECT_EQ(values.quantityCalls, 0);
}

TEST_P(FormulaEval, TheFirstHoldingClauseGivesTheValue) {
    TableValues values;
    // 11 passes x>10 and takes the first clause. 5 fails it and falls to the second, whose
    // constant condition 1 makes it the else branch.
    for (auto [x, expected] : {std::pair{11.0f, 1.0f}, {5.0f, 2.0f}}) {
        const std::array<float, 1> numbers{x};
        const platform::Result<float> v =
            summary::EvalFormulaWithValues(t, values, "x", numbers, "~(x>10,1),(1,2)");
        ASSERT_TRUE(v);
        EXPECT_EQ(v.value(), expected) << x;
    }
}

TEST_P(FormulaEval, ConditionalAndOneLineFunctionsCallThemselves) {
    TableValues values;
    // 数える calls itself from a one-line body: the call was parsed against the entry node, which
    // must hold the final tree.
    ASSERT_EQ(LoadKeisanText(t,
                             "rf階乗:n\n"
                             " n<=1, 1\n"
                             " 1, n*階乗(n-1)\n"
                             "rf数える:n\n"
                             " ~(n<=0,0),(1,1+数える(n-1))\n"
                             "rf終わらない:n\n"
                             " 終わらない(n)\n"
                             "rfend\n")
                  .failedLines,
              std::vector<int>{});
    // Each step multiplies n by the call for n-1 until n<=1 gives 1. The nested case is 6 + 720 =
    // 726.
    ExpectValue(t, values, "階乗(5)", 120.0);
    ExpectValue(t, values, "階乗(0)", 1.0);
    ExpectValue(t, values, "階乗(3)+階乗(階乗(3))", 726.0);
    ExpectValue(t, values, "数える(900)", 900.0);
    // The depth limit lies between 900 and 5000 nested calls. It has to hold in the step walk as
    // well, where endless recursion would otherwise not be stopped by the machine stack.
    ExpectValue(t, values, "数える(5000)", Fails{"calls nested too deep"});
    ExpectValue(t, values, "終わらない(1)", Fails{"calls nested too deep"});
    // 170! still fits a double at about 7.3e306, while 171! is about 1.2e309.
    ExpectValue(t, values, "階乗(171)", Fails{"overflow"});
}

// A parameter slot beyond the values its call pushed reads 0, not the argument of a call that is
// being prepared above the frame.
TEST_P(FormulaEval, ParametersBeyondTheFrameReadZero) {
    TableValues values;
    ASSERT_EQ(LoadKeisanText(t,
                             "rf二番目:x,y\n"
                             " y\n"
                             "rf外:a\n"
                             " 二番目(5, a)\n"
                             "rf一つ足す:x\n"
                             " x+1\n"
                             "rfend\n")
                  .functions,
              3);
    // While the inner call is prepared, 5 is already pushed when a is read. It must still come
    // from the outer frame, giving 7 and not 5.
    ExpectValue(t, values, "外(7)", 7.0);
    // A bare name is accepted without arguments and its parameters read 0, so the next case gives
    // 0+1.
    ExpectValue(t, values, "外", 0.0);
    ExpectValue(t, values, "一つ足す", 1.0);

    // Two names but only one value: b reads 0 and the result is 4*10+0.
    const std::array<float, 1> one{4.0f};
    const platform::Result<float> v = summary::EvalFormulaWithValues(t, values, "a,b", one, "a*10+b");
    ASSERT_TRUE(v);
    EXPECT_EQ(v.value(), 40.0f);
}

TEST_P(FormulaEval, CallsCheckTheirArgumentCount) {
    TableValues values;
    ASSERT_EQ(LoadKeisanText(t,
                             "rf無引数\n"
                             " 5\n"
                             "rf一引数:x\n"
                             " x*2\n"
                             "rf二引数:x,y\n"
                             " x-y\n"
                             "rfend\n")
                  .functions,
              3);
    struct Case {
        const char* text;
        double value;  // NaN: the parse fails
    };
    const double fails = std::nan("");
    // A missing closing bracket is accepted, so 一引数(4 is 4*2 = 8, and a semicolon separates
    // arguments as a comma does. In the last case the call ends at its bracket: (5-3)*2 = 4.
    const Case cases[] = {
        {"無引数", 5},        {"無引数()", 5},        {"無引数(1,2)", fails}, {"一引数(4", 8},
        {"一引数 (4)", 8},    {"一引数(4,5)", fails}, {"二引数(5,3)", 2},     {"二引数(5;3)", 2},
        {"二引数(5)", fails}, {"二引数(5,3)*2", 4},
    };
    for (const Case& c : cases) {
        if (std::isnan(c.value)) {
            // A wrong count is refused while parsing, so these cases never reach the evaluator.
            EXPECT_FALSE(summary::CheckFormulaText(t, c.text)) << c.text;
            EXPECT_EQ(t.parser.error, summary::FormulaSyntaxError::ArgumentCount) << c.text;
        } else {
            ExpectValue(t, values, c.text, c.value);
        }
    }
}

TEST_P(FormulaEval, LongSumsAndListsNeedNoMachineStack) {
    TableValues values;
    std::string sum = "1", list = "1";
    // The sum is 1 plus 16000 ones, and the list yields its last item, 2.
    for (int i = 0; i < 16000; ++i) sum += "+1", list += ",2";
    ExpectValue(t, values, sum, 16001.0);
    ExpectValue(t, values, list, 2.0);
}

// Names pair with the numbers by position, so this order must match the arrays below.
const char kRoomNames[] = "床面積,モジュール,部屋モジュール,欠如面積,部屋周長,欠如長さ,外壁部長さ";

TEST_P(FormulaEval, NamedValuesOfARoomLabel) {
    TableValues values;
    // Functions with the same names as two room values, but with other results: had the function
    // won, the first formula would give about 617 instead of 20.5/1.62 = 12.654, and the second 5
    // instead of 0.
    ASSERT_EQ(LoadKeisanText(t, "rf床面積\n 1000\nrf外壁部長さ\n 5\nrfend\n").functions, 2);
    const std::array<float, 7> room{20.5f, 0.91f, 0.91f, 0, 0, 0, 0};
    const EvalState before = StateOf(t);

    const platform::Result<float> tatami =
        summary::EvalFormulaWithValues(t, values, kRoomNames, room, "床面積/1.62");
    ASSERT_TRUE(tatami);
    EXPECT_NEAR(tatami.value(), 12.654, 0.001);  // the names shadow the functions
    const platform::Result<float> seventh =
        summary::EvalFormulaWithValues(t, values, kRoomNames, room, "外壁部長さ");
    ASSERT_TRUE(seventh);
    EXPECT_EQ(seventh.value(), 0.0f);
    EXPECT_EQ(StateOf(t), before);

    // A formula that does not parse counts as 0 and is no error, unlike the division by zero
    // further down.
    const platform::Result<float> none =
        summary::EvalFormulaWithValues(t, values, kRoomNames, room, "床面積+(");
    ASSERT_TRUE(none);
    EXPECT_EQ(none.value(), 0.0f);
    EXPECT_EQ(StateOf(t), before);

    const platform::Result<float> zero =
        summary::EvalFormulaWithValues(t, values, kRoomNames, room, "床面積/欠如面積");
    ASSERT_FALSE(zero);
    EXPECT_NE(zero.error().message.find("division by zero"), std::string::npos);
    EXPECT_EQ(StateOf(t), before);

    // A value beyond the single-precision range of the result.
    const std::array<float, 1> large{3e38f};
    const platform::Result<float> over = summary::EvalFormulaWithValues(t, values, "x", large, "x*10");
    ASSERT_FALSE(over);
    EXPECT_EQ(StateOf(t), before);
}

// An evaluation inside a function's frame, as a label's formula calling functions of the table.
TEST_P(FormulaEval, NamedValuesReachFunctionsOnlyAsArguments) {
    TableValues values;
    ASSERT_EQ(LoadKeisanText(t, "rf帖数:面積,m\n 面積/(2*m*m)\nrfend\n").functions, 1);
    const std::array<float, 7> room{16.6f, 0.91f, 0.91f, 0, 0, 0, 0};
    // 16.6/(2*0.91*0.91) is about 10.02; doubled, cut to 20 and halved it gives 10.
    const platform::Result<float> v =
        summary::EvalFormulaWithValues(t, values, kRoomNames, room, "int(帖数(床面積, 部屋モジュール)*2)/2");
    ASSERT_TRUE(v);
    EXPECT_EQ(v.value(), 10.0f);
}

}  // namespace
}  // namespace formula_test
