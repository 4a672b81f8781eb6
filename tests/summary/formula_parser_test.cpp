/*
 * Checks which tree or error the parser gives for a text, and that nodes it does not hand over
 * return to the pool. Trees are compared in the written form of DumpTree, errors through the
 * parser state in the tables, and leaks through the live node count. Most tests build new tables
 * for each text, so an earlier error or node cannot colour the result. The last test looks names
 * up directly to show the order of search.
 */
#include "summary/formula_parser.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "formula_fixture.h"
#include "summary/formula_nodes.h"

namespace formula_test {
namespace {

using summary::FormulaSyntaxError;
using summary::FormulaTables;

std::string Repeat(std::string_view s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

// Free nodes form a list linked through B and ended by -1. As a set, two states compare equal
// whatever order the nodes were freed in.
std::set<int16_t> FreeNodes(const FormulaTables& t) {
    std::set<int16_t> free;
    for (int16_t n = t.pool.freeHead; n != -1; n = t.pool.nodes[n].B) free.insert(n);
    return free;
}

TEST(FormulaParser, BuildsTheTreesOfTheLanguage) {
    struct Case {
        const char* text;
        const char* tree;
    };
    // Operators of equal rank lean left and lists lean right: 8/4/2 is Div(Div(8,4),2), while
    // 1,2,3 puts the rest of the list in B and ends with an absent operand. In a Cond, A holds the
    // list of clauses and B what follows them. In "1=>0" the "=" finds no right operand, and ">"
    // then compares that result with 0.
    const Case cases[] = {
        {"+1", "Add(_,1)"},  // absent operands
        {"1+", "Add(1,_)"},
        {"2*-3", "Mul(2,-3)"},  // the minus folds into the constant
        {"--5", "5"},
        {"- (2)", "-2"},
        {"-k5", "Neg(k5)"},
        {"1 + 2 * 3", "Add(1,Mul(2,3))"},
        {"8/4/2", "Div(Div(8,4),2)"},
        {"1-2-3", "Sub(Sub(1,2),3)"},
        {"1<2<0", "Lt(Lt(1,2),0)"},
        {"1=>0", "Gt(Eq(1,_),0)"},  // "=" is never joined
        {"1>=0", "Ge(1,0)"},
        {"1<=0", "Le(1,0)"},
        {"1<>2", "Ne(1,2)"},
        {"1><2", "Ne(1,2)"},
        {"1.5.3", "1.5"},
        {".", "0"},
        {"1 2", "1"},  // text after a complete expression is ignored
        {"2x", "2"},
        {"int 2.7+1", "Add(Int(2.7),1)"},  // a built-in takes the next primary
        {"int(1,2)", "Int(Seq(1,Seq(2,_)))"},
        {"abs -k3", "Abs(Neg(k3))"},
        {"1,2,3", "Seq(1,Seq(2,Seq(3,_)))"},
        {"(1,2)*3", "Mul(Seq(1,Seq(2,_)),3)"},
        {"~(0,1),(1,2)", "Cond(Seq(Seq(0,Seq(1,_)),Seq(Seq(1,Seq(2,_)),_)),_)"},
        {"~(1,2);5", "Cond(Seq(1,Seq(2,_)),5)"},  // one character after the clauses, then the trailing list
        {"k12", "k12"},
        {"k1.5", "k2"},
        {"k2.5", "k2"},  // halves to even
        {"_sys 9", "Sys(9)"},
        {"SERACH_ALL_CONS_NO 3", "SearchAll(3)"},
        {"SERACH_1F_CONS_NO(1)+SERACH_2F_CONS_NO 2*SERACH_3F_CONS_NO 3",
         "Add(Search1F(1),Mul(Search2F(2),Search3F(3)))"},
    };
    for (const Case& c : cases) {
        FormulaTables t;
        const int16_t root = summary::ParseFormulaText(t, c.text);
        // The tree is not released; it goes away with the tables at the end of the round.
        EXPECT_EQ(DumpTree(t, root), c.tree) << c.text;
        EXPECT_EQ(t.parser.error, FormulaSyntaxError::None) << c.text;
    }
}

TEST(FormulaParser, ReportsSyntaxErrorsAndNoTreeWithoutOne) {
    struct Case {
        std::string text;
        FormulaSyntaxError error;
    };
    // A result of -1 does not by itself mean an error: an empty text or a lone ")" gives no tree
    // and leaves the error at None. The limits come from the types: 40000 passes 32767, the
    // largest int16_t, and a 1 with 400 zeros passes the largest double, about 1.8e308.
    const Case cases[] = {
        {"", FormulaSyntaxError::None},  // no tree, and no error
        {"   ", FormulaSyntaxError::None},
        {")", FormulaSyntaxError::None},
        {"-", FormulaSyntaxError::MinusWithoutOperand},
        {"1*-", FormulaSyntaxError::MinusWithoutOperand},
        {"kx", FormulaSyntaxError::NotASystemNumber},
        {"k", FormulaSyntaxError::NotASystemNumber},
        {"k40000", FormulaSyntaxError::NotASystemNumber},
        {"(~(0,1),(1,2))", FormulaSyntaxError::MissingParenthesis},  // "~" took the ")"
        {"(1", FormulaSyntaxError::MissingParenthesis},
        {"1+nosuch", FormulaSyntaxError::UnknownName},
        {"INT 2", FormulaSyntaxError::UnknownName},
        {"~(1,2);nosuch", FormulaSyntaxError::UnknownName},  // the trailing list is parsed too
        {"1" + std::string(400, '0'), FormulaSyntaxError::NumberTooLarge},
    };
    for (const Case& c : cases) {
        FormulaTables t;
        EXPECT_EQ(summary::ParseFormulaText(t, c.text), -1) << c.text;
        EXPECT_EQ(t.parser.error, c.error) << c.text;
        // Positions start at 1, so 0 is free to mean that there was no error.
        EXPECT_EQ(t.parser.errorPosition > 0, c.error != FormulaSyntaxError::None) << c.text;
        EXPECT_EQ(summary::LiveFormulaNodes(t), 0) << c.text;
    }
}

TEST(FormulaParser, NumbersTooSmallToHoldReadAsZero) {
    FormulaTables t;
    // The text stands for 1e-401, below the smallest double. Unlike a number that is too large, it
    // is accepted and becomes 0.
    EXPECT_EQ(DumpTree(t, summary::ParseFormulaText(t, "0." + std::string(400, '0') + "1")), "0");
}

// The error position counts characters, not the bytes of a multi-byte name.
TEST(FormulaParser, ErrorPositionCountsCharacters) {
    FormulaTables t;
    ASSERT_EQ(LoadKeisanText(t, "rf床面積\n 1\nrfend\n").functions, 1);
    EXPECT_EQ(summary::ParseFormulaText(t, "床面積+(1"), -1);
    // The text has six characters, and the missing ")" is reported just after the last one.
    // Counted in UTF-8 bytes the position would be 13, as each of the three characters of the name
    // takes three.
    EXPECT_EQ(t.parser.errorPosition, 7);
}

TEST(FormulaParser, AFailedParseFreesExactlyItsOwnNodes) {
    FormulaTables t;
    const int16_t kept = summary::ParseFormulaText(t, "1+2");
    // The kept tree holds three nodes, and this one gives its five back, so the next parse starts
    // with a free list of known size.
    summary::FreeFormulaNode(t, summary::ParseFormulaText(t, "3*4-5"));
    const std::set<int16_t> freeBefore = FreeNodes(t);
    // The count does not fall when nodes are freed, which is why nodes from here upwards can be
    // looked for later.
    const int16_t highWater = t.pool.count;
    ASSERT_EQ(freeBefore.size(), 5u);

    // The parse needs more than the five free nodes before it meets the unknown name, so it draws
    // on both sources of nodes before it fails.
    EXPECT_EQ(summary::ParseFormulaText(t, "1+(2*3,4)-int 5+nosuch*6"), -1);

    // Every node the parse took, from the free list or above the old high-water mark, is free again;
    // the tree that was kept is untouched.
    std::set<int16_t> expected = freeBefore;
    for (int16_t n = highWater; n < t.pool.count; ++n) expected.insert(n);
    EXPECT_GT(t.pool.count, highWater);
    EXPECT_EQ(FreeNodes(t), expected);
    EXPECT_EQ(DumpTree(t, kept), "Add(1,2)");
    EXPECT_EQ(summary::LiveFormulaNodes(t), 3);
}

// Nesting fails the parse at a fixed depth; long chains and lists parse to their end.
TEST(FormulaParser, DeepNestingFailsAndLongChainsParse) {
    struct Case {
        std::string text;
        bool parses;
    };
    // The depth limit lies somewhere between 100 and 5000 parentheses. The long chains have 32001
    // characters, just within the length limit, and give trees about 16000 nodes deep on one side,
    // so neither building nor releasing them may use up the call stack.
    const Case cases[] = {
        {Repeat("(", 100) + "1" + Repeat(")", 100), true},
        {Repeat("(", 5000) + "1" + Repeat(")", 5000), false},
        {Repeat("-", 5000) + "1", false},
        {Repeat("int ", 5000) + "1", false},
        {Repeat("~", 5000) + "1", false},
        {Repeat("f(", 5000), false},
        {"1" + Repeat("+1", 16000), true},
        {"1" + Repeat(",1", 16000), true},
        {"1" + Repeat("*1", 16000), true},
    };
    for (const Case& c : cases) {
        FormulaTables t;
        const int16_t root = summary::ParseFormulaText(t, c.text);
        EXPECT_EQ(root != -1, c.parses) << c.text.substr(0, 20);
        // Also called with -1 when the parse failed; the live count must be 0 either way.
        summary::FreeFormulaNode(t, root);
        EXPECT_EQ(summary::LiveFormulaNodes(t), 0) << c.text.substr(0, 20);
    }
}

TEST(FormulaParser, TextsBeyond32766CharactersFail) {
    // 2 + 3 * 10921 + 1 is 32766. The final space adds nothing to the tree but counts towards the
    // length, so one more space is enough to make the text fail.
    const std::string longest = "11" + Repeat("+11", 10921) + " ";  // 32766 characters
    const std::string japanese = "床" + Repeat("面", 32766);        // 32767 characters, 98301 bytes
    FormulaTables t;
    const int16_t root = summary::ParseFormulaText(t, longest);
    EXPECT_NE(root, -1);
    summary::FreeFormulaNode(t, root);
    EXPECT_EQ(summary::ParseFormulaText(t, longest + " "), -1);
    EXPECT_EQ(t.parser.error, FormulaSyntaxError::TextTooLong);
    // The text is also an unknown name, yet the error is TextTooLong, so the length is reported
    // first.
    EXPECT_EQ(summary::ParseFormulaText(t, japanese), -1);
    EXPECT_EQ(t.parser.error, FormulaSyntaxError::TextTooLong);
}

TEST(FormulaParser, CheckFormulaTextReleasesItsTree) {
    FormulaTables t;
    EXPECT_TRUE(summary::CheckFormulaText(t, "1+2*3"));
    // Empty text is refused although the parser reports no error for it: what counts is whether
    // there is a tree.
    EXPECT_FALSE(summary::CheckFormulaText(t, ""));
    EXPECT_FALSE(summary::CheckFormulaText(t, "1+nosuch"));
    EXPECT_EQ(summary::LiveFormulaNodes(t), 0);
}

TEST(FormulaParser, NamesResolveFromTheEndOfTheTable) {
    FormulaTables t;
    // The entries follow the order of the file: k12 is 0, the first 面積 is 1 and the second is 2.
    ASSERT_EQ(LoadKeisanText(t,
                             "rfk12\n"
                             " 99\n"
                             "rf面積\n"
                             " 1\n"
                             "rf面積:x\n"
                             " x\n"
                             "rfend\n")
                  .functions,
              3);
    // 77 is no valid answer here, so it shows whether a lookup wrote to symbol at all.
    int16_t symbol = 77;
    EXPECT_EQ(summary::LookupFormulaName(t, "k12", symbol), t.symbols.entries[0].node);  // the function first
    EXPECT_EQ(symbol, 0);
    EXPECT_EQ(summary::LookupFormulaName(t, "面積", symbol), t.symbols.entries[2].node);  // the later one
    EXPECT_EQ(symbol, 2);
    // With no function of that name, k13 gives the system number itself, and symbol becomes -1 to
    // tell it from a node index. A caller has to look at symbol to know which of the two it
    // received.
    EXPECT_EQ(summary::LookupFormulaName(t, "k13", symbol), 13);
    EXPECT_EQ(symbol, -1);
    symbol = 77;
    // A name not found returns -1 and leaves symbol as it was, so symbol means something only
    // after the returned value has been checked.
    EXPECT_EQ(summary::LookupFormulaName(t, "nosuch", symbol), -1);
    EXPECT_EQ(symbol, 77);
    EXPECT_EQ(summary::LookupFormulaName(t, "k1x", symbol), -1);
    EXPECT_EQ(symbol, 77);
}

}  // namespace
}  // namespace formula_test
