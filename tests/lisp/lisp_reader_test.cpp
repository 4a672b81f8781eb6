// The reader and the printer: the syntax cases, round trips, and the text that is refused.
#include "lisp/lisp_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "lisp/lisp_machine.h"
#include "lisp/lisp_number.h"
#include "lisp_fixture.h"

namespace {

using namespace lisp;
using lisp_test::Print;

// Each expression of the text, printed, until the text is empty.
std::vector<std::string> ReadAll(LispMachine& m, std::string_view text) {
    std::vector<std::string> printed;
    while (!text.empty()) {
        // LispRead shortens the view from the front, so its size shows how much was taken.
        const size_t before = text.size();
        const LispResult<LispValue> v = LispRead(m, text);
        EXPECT_TRUE(v.ok());
        printed.push_back(v.ok() ? Print(m, v.value()) : "<error>");
        EXPECT_LT(text.size(), before);
        // An expectation that fails does not stop the loop, so a read that takes nothing must end
        // it here or it would run forever.
        if (text.size() >= before) break;
    }
    return printed;
}

TEST(LispReader, ReadsTheSyntaxAndPrintsItBack) {
    // Inside a list a token that starts with a dot opens the tail, so "(a .5)" is a pair ending in
    // 5, while ".5" alone is a number. A tail takes one expression and a closing parenthesis right
    // behind it: in "(a . b c)" the list ends after b, c is read next, and the stray ")" reads as
    // nil. A list still open at the end of the text closes there.
    const struct {
        const char* text;
        std::vector<std::string> printed;
    } cases[] = {
        {"(a (b c) . d)", {"(a (b c) . d)"}},
        {"'x", {"(quote x)"}},
        {"'(a 'b)", {"(quote (a (quote b)))"}},
        {"( )", {"nil"}},
        {"()", {"nil"}},
        {"(a .5)", {"(a . 5)"}},
        {".5", {"0.5"}},
        {"(x b.c)", {"(x b.c)"}},
        {"(a . b c)", {"(a . b)", "c", "nil"}},
        {"(a b", {"(a b)"}},
        {"((a b", {"((a b))"}},
        {"   ", {"nil"}},
        {")", {"nil"}},
        {"a)b", {"a", "nil", "b"}},
        {"a\"b", {"a\"b"}},
        {"\"a b\"", {"a b"}},
        {"\"a b", {"a b"}},
        {"\"12\"", {"12"}},
        {"(\"(x)\" y)", {"((x) y)"}},
        {"( . a)", {"a"}},
        {"(a . )", {"(a)"}},
        {"(a . ) b)", {"(a)", "b", "nil"}},
        {"(a . (b c))", {"(a b c)"}},
        {"(a ... b)", {"(a . ..)", "b", "nil"}},
        {"(a'b)", {"(a (quote b))"}},
        {"  (  a   b  )  c", {"(a b)", "c"}},
        {"（a）", {"（a）"}},
        {"a\tb", {"a\tb"}},
        {"'", {"(quote nil)"}},
        {"1e20 -2.5e-10 16777217 0.1 +3 5. -0.25 1E5 1e-5",
         {"1E+20", "-2.5E-10", "1.677722E+07", "0.1", "3", "5", "-0.25", "100000", "1E-05"}},
        {"- + . 1e 1e+ e5 1.2.3 --1", {"-", "+", ".", "1e", "1e+", "e5", "1.2.3", "--1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        LispMachine m;
        EXPECT_EQ(ReadAll(m, c.text), c.printed);
        // Whatever the reader pushed must be popped again, also for unclosed lists and stray
        // parentheses.
        EXPECT_EQ(m.saveTop, -1);
    }
}

TEST(LispReader, TakesOneExpressionAndTheBlanksBehindItOffTheText) {
    LispMachine m;
    std::string_view text = "  (a b)   c  ";
    ASSERT_TRUE(LispRead(m, text).ok());
    // The blanks before the list and the three behind it are gone, but those after c stay until c
    // is read.
    EXPECT_EQ(text, "c  ");
    ASSERT_TRUE(LispRead(m, text).ok());
    EXPECT_EQ(text, "");
    // An empty text gives nil and no error, the same as "()", so a caller who must tell them apart
    // has to test the text first.
    EXPECT_EQ(LispRead(m, text).value(), kLispNil);
    EXPECT_EQ(text, "");
    std::string_view blanks = "    ";
    EXPECT_EQ(LispRead(m, blanks).value(), kLispNil);
    EXPECT_EQ(blanks, "");
}

TEST(LispReader, TheTailOfAListWhoseParenthesisIsTaken) {
    LispMachine m;
    std::string_view text = "b (c) . d) e";
    // The text starts behind the opening parenthesis; the read runs to the matching one and also
    // takes the blank after it.
    const LispValue v = LispReadTail(m, text).value();
    EXPECT_EQ(Print(m, v), "(b (c) . d)");
    EXPECT_EQ(text, "e");
}

TEST(LispReader, TokensAndStringsAreTheAtomsTheyName) {
    LispMachine m;
    std::string_view text = "(x b.c)";
    const LispValue list = LispRead(m, text).value();
    const LispValue second = lisp_test::Car(m, lisp_test::Cdr(m, list));
    EXPECT_EQ(lisp_test::Name(m, second), "b.c");
    // The dot inside the token does not split it, and the whole name is interned.
    EXPECT_EQ(LispFindAtom(m, "b.c"), LispAtomIndex(second));
    std::string_view quoted = "a\"b";
    const LispValue withQuote = LispRead(m, quoted).value();
    EXPECT_EQ(lisp_test::Name(m, withQuote), "a\"b");
    EXPECT_EQ(LispFindAtom(m, "a\"b"), LispAtomIndex(withQuote));
    std::string_view string = "\"a b\"";
    const LispValue ab = LispRead(m, string).value();
    // A quoted string whose name is not in the symbol table yields an atom that stays out of it.
    EXPECT_EQ(LispFindAtom(m, "a b"), -1);
    EXPECT_EQ(Print(m, ab), "a b");
    EXPECT_EQ(lisp_test::Car(m, lisp_test::Read(m, "'x")), kLispQuote);
}

// Seven significant digits of a float, as %.6e writes them.
std::string Digits(float v) {
    // The longest result, such as "-3.402823e+38", has 13 characters, so 32 bytes leave ample
    // room.
    char text[32];
    std::snprintf(text, sizeof text, "%.6e", static_cast<double>(v));
    return text;
}

TEST(LispReader, PrintedNumbersReadBackToSevenSignificantDigits) {
    // The values include the edges of the format: negative zero, whose sign Digits shows, the
    // smallest normal float, a subnormal one, and a number near the largest float. 16777217 has no
    // exact float and is already rounded to 16777216 here.
    const float values[] = {0.1f,  1.0f / 3.0f, 1e20f, -2.5e-10f,    16777217.0f,     123456.7f, 9999999.0f,
                            1e-4f, 1e-5f,       -0.0f, 3.402823e38f, 1.17549435e-38f, 1e-45f,    2.0f / 3.0f};
    LispMachine m;
    for (const float v : values) {
        const std::string text = LispNumberText(v);
        SCOPED_TRACE(text);
        std::string_view rest = text;
        const LispValue atom = LispRead(m, rest).value();
        ASSERT_TRUE(LispIsNumber(m, atom));
        const float back = LispNumValue(m, atom).value();
        // The texts are compared and not the floats, because seven digits do not single out one
        // float; printing again must still give the same text.
        EXPECT_EQ(Digits(back), Digits(v));
        EXPECT_EQ(LispNumberText(back), text);
    }
}

TEST(LispReader, ANumberBeyondA32BitFloatIsAnOverflowErrorNeverAnInfiniteAtom) {
    const struct {
        const char* text;
        // In "(a 1e39 b)" only a is made, as the read stops before b. "'1e39" makes none, because
        // quote already exists.
        int32_t atomsMade;  // before the failing token
    } cases[] = {{"1e39", 0},       {"-1e39", 0}, {"3.5e38", 0},    {"1e99999999999", 0},
                 {"(a 1e39 b)", 1}, {"'1e39", 0}, {"(a . 1e39)", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        LispMachine m;
        std::string_view text = c.text;
        const int32_t freeAtoms = LispCountFree(m).atoms;
        const LispResult<LispValue> v = LispRead(m, text);
        ASSERT_FALSE(v.ok());
        EXPECT_EQ(v.error().number, kLispOverflow);
        EXPECT_FALSE(v.error().text.empty());
        EXPECT_EQ(m.saveTop, -1);
        EXPECT_EQ(LispCountFree(m).atoms, freeAtoms - c.atomsMade);
        // After the failure a collection and another read must work as usual.
        LispGc(m);
        EXPECT_EQ(Print(m, lisp_test::Read(m, "(x 1e38)")), "(x 1E+38)");
    }
    // The failing token is gone; the rest reads on.
    LispMachine m;
    std::string_view text = "(a 1e39 b) c";
    EXPECT_FALSE(LispRead(m, text).ok());
    // On failure the text stands right behind the bad token: the blank is kept, and so is the rest
    // of the unfinished list.
    EXPECT_EQ(text, " b) c");
    // Too small for a float is no failure: it reads as 0.
    EXPECT_EQ(LispNumValue(m, lisp_test::Read(m, "\"1e-60\"")).value(), 0.0f);
}

std::string Repeated(const std::string& s, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += s;
    return out;
}

TEST(LispReader, NestingDeeperThanTheLimitIsAStackError) {
    // Parentheses and quote marks count alike toward a limit of 10000 levels: 5000 times "'("
    // gives exactly 10000 and passes, while 5001 times "('" gives 10002 and fails.
    const struct {
        std::string text;
        bool ok;
    } cases[] = {
        {Repeated("(", 10000) + "x", true}, {Repeated("(", 10001) + "x", false},
        {Repeated("'", 10000) + "x", true}, {Repeated("'", 10001) + "x", false},
        {Repeated("'(", 5000) + "x", true}, {Repeated("('", 5001), false},
    };
    for (const auto& c : cases) {
        // The trace shows the first four characters and the length, since the texts run to
        // thousands of characters.
        SCOPED_TRACE(c.text.substr(0, 4) + " x " + std::to_string(c.text.size()));
        LispMachine m;
        std::string_view text = c.text;
        const LispResult<LispValue> v = LispRead(m, text);
        EXPECT_EQ(v.ok(), c.ok);
        if (!v.ok()) {
            EXPECT_EQ(v.error().number, kLispStack);
        }
        EXPECT_EQ(m.saveTop, -1);
        if (v.ok()) {
            const std::string printed = Print(m, v.value());
            std::string_view again = printed;
            // A quote mark prints as a list headed by quote, so 10000 marks come back as 10000
            // parentheses, which is still within the limit.
            EXPECT_EQ(Print(m, LispRead(m, again).value()), printed);
        }
    }
}

TEST(LispReader, ALongListIsReadAndPrintedWithoutACallPerElement) {
    LispMachine m;
    // With 30000 elements the list is three times longer than the nesting limit, so its length
    // must not count as depth, yet it fits below the 32767 cells.
    const std::string text = "(" + Repeated("a ", 30000) + ")";
    std::string_view rest = text;
    const LispValue list = LispRead(m, rest).value();
    EXPECT_EQ(LispListLength(m, list).value(), 30000);
    const std::string printed = Print(m, list);
    // The blank before the closing parenthesis in the source text is not printed, hence 29999
    // elements with a blank and one without.
    EXPECT_EQ(printed, "(" + Repeated("a ", 29999) + "a)");
    EXPECT_EQ(m.saveTop, -1);
}

TEST(LispReader, AReadThatFindsTheCellsFullLeavesTheSaveStackAsItWas) {
    LispMachine m;
    const LispValue keeper = lisp_test::Read(m, "keeper");
    while (true) {
        const LispResult<LispValue> c = LispCons(m, kLispNil, LispAtomOf(m, keeper).value()->value);
        if (!c.ok()) break;
        ASSERT_TRUE(LispSetValue(m, keeper, c.value()).ok());
    }
    // One entry is on the stack before the read, so a failed read has to go back to that height
    // and not simply empty the stack.
    ASSERT_TRUE(LispPush(m, kLispTrue).ok());
    std::string_view text = "(a (b c) d)";
    const LispResult<LispValue> v = LispRead(m, text);
    ASSERT_FALSE(v.ok());
    EXPECT_EQ(v.error().number, kLispOverflow);
    EXPECT_EQ(m.saveTop, 0);
    EXPECT_EQ(m.saveStack[0], kLispTrue);
    // With the long list let go, the collection frees its cells, and the same text can now be
    // read.
    ASSERT_TRUE(LispSetValue(m, keeper, kLispNil).ok());
    LispGc(m);
    std::string_view again = "(a (b c) d)";
    EXPECT_EQ(Print(m, LispRead(m, again).value()), "(a (b c) d)");
}

TEST(LispPrinter, AValueThatReachesItselfIsARangeErrorNotAnEndlessText) {
    LispMachine m;
    const LispValue cdrRing = lisp_test::Read(m, "(a b)");
    // Following the cdrs of this list leads back to its first cell, so printing would add elements
    // without end.
    ASSERT_TRUE(LispSetCdr(m, lisp_test::Cdr(m, cdrRing), cdrRing).ok());
    EXPECT_EQ(LispPrint(m, cdrRing).error().number, kLispRange);
    const LispValue carRing = lisp_test::Read(m, "(a b)");
    // Here the first element is the list itself, so printing would open parentheses without end.
    ASSERT_TRUE(LispSetCar(m, carRing, carRing).ok());
    EXPECT_EQ(LispPrint(m, carRing).error().number, kLispRange);
    // A cell index outside the table gets the same error as the rings.
    EXPECT_EQ(LispPrint(m, 32000).error().number, kLispRange);
}

}  // namespace
