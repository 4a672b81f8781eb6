/*
 * Checks how function definitions in a text file become entries of FormulaTables, and what those
 * entries evaluate to. Each test starts from its own tables, loads a fixture folder, a single file
 * or inline text, and then looks at the symbol entries, the report and the node pool. Formulas go
 * through Value, which parses against the symbols present at that moment, so a definition has to
 * be loaded before a formula that calls it. Symbols and pool nodes share the same tables, which is
 * why several tests count live nodes as well as symbols.
 */
#include "summary/keisan_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "formula_fixture.h"
#include "summary/formula_eval.h"
#include "summary/formula_nodes.h"
#include "summary/formula_parser.h"
#include "summary/formula_symbols.h"

namespace formula_test {
namespace {

using summary::FormulaSymbolKind;
using summary::FormulaTables;

// Parses, evaluates and releases one formula, so repeated calls do not use up the pool. It checks
// with EXPECT because ASSERT cannot be used in a function that returns a value. If evaluation
// fails, -12345 comes back, so the caller's own comparison fails too.
double Value(FormulaTables& t, const std::string& text) {
    TableValues values;
    // With this value a formula reading k5 gets 55.
    values.quantities[5] = 55.0;
    const int16_t root = summary::ParseFormulaText(t, text);
    EXPECT_NE(root, -1) << text;
    const platform::Result<double> v = summary::EvalFormulaNode(t, values, root);
    summary::FreeFormulaNode(t, root);
    EXPECT_TRUE(v) << text;
    return v ? v.value() : -12345;
}

TEST(KeisanFile, MissingFilesLeaveTheTableEmpty) {
    testing_support::TempDir empty;
    FormulaTables t;
    summary::LoadKeisanFiles(t, empty.path());
    EXPECT_EQ(summary::GetFormulaSymbolCount(t), 0);
    EXPECT_FALSE(summary::CheckFormulaText(t, "倍(1)"));
    // int and abs bind tighter than the product: 1 + 2*2 + 55 = 60. Built-in operators and
    // quantities work with no symbols loaded.
    EXPECT_EQ(Value(t, "1+int 2.5*abs -2+k5"), 60.0);
    EXPECT_FALSE(summary::ReadKeisanFile(t, empty / "keisan.txt").read);
}

TEST(KeisanFile, TheSecondFileShadowsTheFirst) {
    FormulaTables t;
    summary::LoadKeisanFiles(t, KeisanFixtures() / "shadow");
    ASSERT_EQ(summary::GetFormulaSymbolCount(t), 4);
    // The later of two definitions with the same name wins the lookup, while the earlier entry
    // stays in the table and still counts among the four.
    EXPECT_EQ(summary::FindFormulaSymbol(t, "倍"), 2);
    EXPECT_EQ(Value(t, "倍(1)"), 3.0);
    EXPECT_EQ(Value(t, "先に使う(1)"), 2.0);  // parsed against the first definition
    EXPECT_EQ(Value(t, "後に使う(1)"), 3.0);
}

// One file holding each case of the format; the names say which.
TEST(KeisanFile, EachCaseOfTheFormat) {
    FormulaTables t;
    const summary::KeisanFileReport report =
        summary::ReadKeisanFile(t, KeisanFixtures() / "cases/keisan.txt");
    EXPECT_TRUE(report.read);
    EXPECT_TRUE(report.status);
    EXPECT_EQ(report.functions, 10);
    // Failed lines are listed by number and do not stop the file: status stays true and the
    // functions around them are still counted.
    EXPECT_EQ(report.failedLines, (std::vector<int>{8, 23}));

    struct Expect {
        const char* name;
        const char* code;
        const char* parameters;
        const char* body;
        const char* description;
        double value;  // of the formula "name" or "name(...)" below
        const char* call;
    };
    // Each body line is stored with a closing tab and each description line with CR LF. Two rows
    // call a function that is not defined when their line is read: they keep the body text but
    // evaluate to 0, even where the function follows later. In the body "0, 10" then "1, 20", the
    // clause with the nonzero condition gives 20.
    const Expect expected[] = {
        {"二引数", "ra", "a, b", "a-b\t", "aからbを引く\r\n", 2.0, "二引数(5,3)"},
        {"コロンなし", "rf", "", "5\t", "", 5.0, "コロンなし"},
        {"失敗", "rf", "", "未定義(1)\t", "読まれる注釈\r\n", 0.0, "失敗"},
        {"本体なし", "rf", "", "", "", 0.0, "本体なし"},
        {"続き", "rf", "", "1\t", "", 1.0, "続き"},
        {"", "", "", "", "", 0.0, nullptr},  // the empty line
        {"注釈", "rf", "", "0, 10\t1, 20\t", "一行目\r\n二行目\r\n", 20.0, "注釈"},
        {"別名", "ea", "", "k5\t", "", 55.0, "別名"},
        {"下を呼ぶ", "rf", "", "後で定義(1)\t", "", 0.0, "下を呼ぶ"},
        {"後で定義", "rf", "x", "x+1\t", "", 2.0, "後で定義(1)"},
    };
    ASSERT_EQ(summary::GetFormulaSymbolCount(t), 10);  // no parameter stays behind
    for (int16_t i = 0; i < 10; ++i) {
        const Expect& e = expected[i];
        EXPECT_EQ(summary::GetFormulaSymbolName(t, i), e.name) << i;
        EXPECT_EQ(summary::GetFormulaSymbolCode(t, i), e.code) << e.name;
        EXPECT_EQ(summary::GetFormulaSymbolParams(t, i), e.parameters) << e.name;
        EXPECT_EQ(t.symbols.entries[i].body, e.body) << e.name;
        EXPECT_EQ(summary::GetFormulaSymbolComment(t, i), e.description) << e.name;
        // The entry made by the empty line has no name to call, so only its stored fields are
        // compared.
        if (e.call) {
            EXPECT_EQ(Value(t, e.call), e.value) << e.name;
        }
    }
    EXPECT_EQ(t.symbols.entries[7].kind, FormulaSymbolKind::Alias);
    // For an alias, node holds the quantity number of k5, not an index into the pool. Code that
    // walks or frees trees must check the kind first.
    EXPECT_EQ(t.symbols.entries[7].node, 5);
    EXPECT_EQ(Value(t, "二引数(1,10)"), -9.0);  // a is slot 0, b slot 1
    EXPECT_EQ(summary::FindFormulaSymbol(t, "a"), -1);
    EXPECT_EQ(summary::FindFormulaSymbol(t, "最後"), -1);  // a header on the last line
    // A function without parameters refuses arguments.
    EXPECT_FALSE(summary::CheckFormulaText(t, "コロンなし(1,2)"));
}

TEST(KeisanFile, AOneLineFileLoadsNothing) {
    FormulaTables t;
    const summary::KeisanFileReport report = summary::ReadKeisanFile(t, KeisanFixtures() / "one_line.txt");
    EXPECT_TRUE(report.read);
    EXPECT_EQ(summary::GetFormulaSymbolCount(t), 0);
}

// Every node of the pool belongs to a function's tree once loading is done: failed lines, replaced
// entries and aliases give theirs back.
TEST(KeisanFile, LoadingKeepsOnlyTheNodesOfTheFunctions) {
    FormulaTables t;
    summary::ReadKeisanFile(t, KeisanFixtures() / "cases/keisan.txt");
    int16_t inTrees = 0;
    for (int16_t i = 0; i < t.symbols.count; ++i) {
        if (t.symbols.entries[i].kind != FormulaSymbolKind::Function) continue;
        // Count by releasing a copy of the tables.
        FormulaTables copy = t;
        // The drop in live nodes after the release is the size of this function's tree. Working on
        // a fresh copy leaves t whole for the final comparison.
        const int16_t live = summary::LiveFormulaNodes(copy);
        summary::FreeFormulaNode(copy, copy.symbols.entries[i].node);
        inTrees = static_cast<int16_t>(inTrees + live - summary::LiveFormulaNodes(copy));
    }
    EXPECT_EQ(summary::LiveFormulaNodes(t), inTrees);
}

TEST(KeisanFile, LoadingAgainStartsAfresh) {
    FormulaTables t;
    summary::LoadKeisanFiles(t, KeisanFixtures() / "shadow");
    summary::LoadKeisanFiles(t, KeisanFixtures() / "shadow");
    // Four and not eight: the second load replaces the entries of the first.
    EXPECT_EQ(summary::GetFormulaSymbolCount(t), 4);
    EXPECT_EQ(Value(t, "先に使う(2)"), 4.0);
}

TEST(KeisanFile, AFullTableEndsTheFileAndKeepsWhatWasLoaded) {
    FormulaTables t;
    // The first function takes the last three nodes and gives two back; the second finds no node
    // for its line's clause.
    while (t.pool.count < summary::kFormulaTableLimit - 3) summary::AllocFormulaNode(t);
    const summary::KeisanFileReport report = LoadKeisanText(t,
                                                            "rf一\n"
                                                            " 1\n"
                                                            "rf二\n"
                                                            " 2\n"
                                                            "rf三\n"
                                                            " 3\n");
    // Running out of nodes clears status, unlike a line that fails to parse, and the third
    // function is not tried.
    EXPECT_FALSE(report.status);
    EXPECT_EQ(report.functions, 1);
    EXPECT_EQ(summary::GetFormulaSymbolCount(t), 1);
    EXPECT_EQ(Value(t, "一"), 1.0);
}

}  // namespace
}  // namespace formula_test
