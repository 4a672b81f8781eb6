// The symbol table: the hash over CP932 codes, the bucket rings and the oblist's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lisp/lisp_machine.h"
#include "lisp_fixture.h"

namespace {

using namespace lisp;
using lisp_test::Read;

TEST(LispSymbols, TheHashRunsOverTheCp932CodesAsSigned16BitNumbers) {
    const struct {
        const char* name;
        int16_t bucket;
    } cases[] = {
        {"a", 97},     // 0x61
        {"t", 116},    // 0x74
        {"nil", 392},  // ((110 x 3 + 105) x 3 + 108) mod 1021 = 1413 mod 1021
        {"zO", 445},   // 122 x 3 + 79
        {"yR", 445},   // 121 x 3 + 82
        {"ｱ", 177},    // half-width katakana: one byte, 0xB1
        {"あ", 445},   // 0x82A0 as signed 16 bits: -32096; 32096 mod 1021
        // (-32096 x 3) kept to 24 bits: 0xFE87E0 = 16680928; - 32096 = 16648832; mod 1021
        {"ああ", 406},
        {"abcdefghijklmnopqrstuvwxyz", 812},  // the product kept to 24 bits from the 16th letter on
        {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(LispHashName(c.name), c.bucket) << c.name;
}

TEST(LispSymbols, TheOblistRunsBucketByBucketNewestFirst) {
    LispMachine m;
    // Bucket 445 (see the hash table above), made in this order; "a" lies in bucket 97, "t" in 116.
    const LispValue zO = Read(m, "zO");
    const LispValue a = Read(m, "a");
    const LispValue hiragana = Read(m, "あ");
    const LispValue yR = Read(m, "yR");
    const LispValue list = LispOblist(m).value();
    std::vector<LispValue> order;
    for (LispValue c = list; c != kLispNil; c = lisp_test::Cdr(m, c)) order.push_back(lisp_test::Car(m, c));
    EXPECT_EQ(static_cast<int32_t>(order.size()), m.symbolCount);
    auto at = [&order](LispValue v) { return std::find(order.begin(), order.end(), v) - order.begin(); };
    EXPECT_LT(at(a), at(kLispTrue));
    EXPECT_LT(at(kLispTrue), at(yR));
    EXPECT_EQ(at(hiragana), at(yR) + 1);
    EXPECT_EQ(at(zO), at(yR) + 2);
    EXPECT_LT(at(kLispNil), at(yR));  // "nil" lies in bucket 392
    EXPECT_EQ(m.saveTop, -1);
}

TEST(LispSymbols, RemovingABucketsHeadKeepsTheOthersFindable) {
    LispMachine m;
    const LispValue zO = Read(m, "zO");
    const LispValue hiragana = Read(m, "あ");
    const LispValue yR = Read(m, "yR");
    ASSERT_EQ(m.buckets[445], LispAtomIndex(yR));
    const int16_t count = m.symbolCount;
    ASSERT_TRUE(LispUnlinkAtom(m, static_cast<int16_t>(LispAtomIndex(yR))).ok());
    EXPECT_EQ(m.symbolCount, count - 1);
    EXPECT_EQ(LispFindAtom(m, "yR"), -1);
    EXPECT_EQ(LispFindAtom(m, "zO"), LispAtomIndex(zO));
    EXPECT_EQ(LispFindAtom(m, "あ"), LispAtomIndex(hiragana));
    // Its name now reads as a new symbol; the old atom keeps its name, out of the table.
    EXPECT_NE(Read(m, "yR"), yR);
    EXPECT_EQ(lisp_test::Name(m, yR), "yR");
    ASSERT_TRUE(LispUnlinkAtom(m, static_cast<int16_t>(LispAtomIndex(yR))).ok());
    EXPECT_EQ(m.symbolCount, count);
    // The middle and the last of a ring, then the last one alone.
    ASSERT_TRUE(LispUnlinkAtom(m, static_cast<int16_t>(LispAtomIndex(hiragana))).ok());
    EXPECT_EQ(LispFindAtom(m, "zO"), LispAtomIndex(zO));
    ASSERT_TRUE(LispUnlinkAtom(m, static_cast<int16_t>(LispAtomIndex(zO))).ok());
    ASSERT_TRUE(LispUnlinkAtom(m, static_cast<int16_t>(LispFindAtom(m, "yR"))).ok());
    EXPECT_EQ(m.buckets[445], -1);
    EXPECT_EQ(LispFindAtom(m, "zO"), -1);
    // Linking puts it back at the head.
    ASSERT_TRUE(LispLinkAtom(m, static_cast<int16_t>(LispAtomIndex(zO))).ok());
    EXPECT_EQ(LispFindAtom(m, "zO"), LispAtomIndex(zO));
    EXPECT_EQ(m.buckets[445], LispAtomIndex(zO));
}

TEST(LispSymbols, AStringFindsAnInternedNameAndMakesNoNewOne) {
    LispMachine m;
    const LispValue interned = Read(m, "abc");
    EXPECT_EQ(Read(m, "\"abc\""), interned);
    const LispValue loose = Read(m, "\"x y\"");
    EXPECT_EQ(lisp_test::Name(m, loose), "x y");
    EXPECT_EQ(LispFindAtom(m, "x y"), -1);
    EXPECT_NE(Read(m, "\"x y\""), loose);
    const LispValue twelve = Read(m, "\"12\"");
    EXPECT_TRUE(LispIsNumber(m, twelve));
    EXPECT_EQ(LispNumValue(m, twelve).value(), 12.0f);
}

TEST(LispSymbols, AnUnlinkedReservedAtomKeepsItsSlotThroughACollection) {
    LispMachine m;
    ASSERT_TRUE(LispUnlinkAtom(m, static_cast<int16_t>(LispAtomIndex(kLispQuote))).ok());
    LispGc(m);
    for (int i = 0; i < 300; ++i) lisp_test::Atom(m, std::to_string(i));
    EXPECT_EQ(lisp_test::Name(m, kLispQuote), "quote");
    EXPECT_EQ(lisp_test::Print(m, Read(m, "'x")), "(quote x)");
}

}  // namespace
