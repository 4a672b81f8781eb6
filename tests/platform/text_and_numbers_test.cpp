/*
 * Checks the conversion between UTF-8 and CP932, the two ways of counting text length, and the
 * rounding and range-checked arithmetic against fixed expected values. Two tests also ask an
 * independent source for the answer: Qt's string size and the system's iconv command. No state is
 * shared between the tests, so they can run in any order.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QString>
#include <cstdio>

#include "platform/numbers.h"
#include "platform/text_codec.h"

namespace {

using platform::Cp932Length;
using platform::CutCp932;
using platform::FromCp932;
using platform::ToCp932;

TEST(TextCodec, RoundTripsJapaneseAndCountsBytes) {
    const std::string text = "和室 6帖（押入付）ＭＳ Ｐゴシック";
    std::string sjis = ToCp932(text);
    EXPECT_EQ(FromCp932(sjis), text);
    EXPECT_EQ(Cp932Length("日本a"), 5u);
    EXPECT_EQ(ToCp932("ａ"), "\x82\x81");
}

TEST(TextCodec, CountsUtf16UnitsAsQtDoes) {
    // ASCII, two- and three-byte characters, half-width katakana, and a character past U+FFFF that
    // takes a surrogate pair.
    const struct {
        const char* text;
        std::size_t units;
    } cases[] = {{"", 0}, {"abc", 3}, {"é", 1}, {"和室", 2}, {"ｶﾞ", 2}, {"a\xF0\x9F\x98\x80あ", 4}};
    for (const auto& c : cases) {
        // The last case adds up to 1 + 2 + 1 = 4 units, where a count of code points would give 3.
        EXPECT_EQ(platform::Utf16Length(c.text), c.units) << c.text;
        EXPECT_EQ(platform::Utf16Length(c.text), static_cast<std::size_t>(QString::fromUtf8(c.text).size()))
            << c.text;
    }
}

TEST(TextCodec, AgreesWithIconvCommand) {
    const std::string text = "洋室・ＬＤＫ・浴室";
    std::string sjis = ToCp932(text);
    char path[] = "/tmp/kest-iconv-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, sjis.data(), sjis.size()), static_cast<ssize_t>(sjis.size()));
    close(fd);
    std::string cmd = std::string("iconv -f CP932 -t UTF-8 ") + path;
    std::FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[256];
    size_t n = fread(buf, 1, sizeof buf, p);
    pclose(p);
    unlink(path);
    EXPECT_EQ(std::string(buf, n), text);
}

TEST(TextCodec, CutNeverSplitsADoubleByteCharacter) {
    std::string sjis = ToCp932("aあい");  // 1 + 2 + 2 bytes
    // A limit of 2 would end between the two bytes of the first kana, so the cut falls back to 1
    // byte; a limit of 3 ends just after that kana.
    EXPECT_EQ(CutCp932(sjis, 2), "a");
    EXPECT_EQ(CutCp932(sjis, 3), sjis.substr(0, 3));
    EXPECT_EQ(CutCp932(sjis, 99), sjis);
}

TEST(TextCodec, InvalidBytesBecomeQuestionMarks) {
    EXPECT_EQ(FromCp932(std::string("a\x82", 2)), "a?");
}

TEST(Numbers, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double in;
        double out;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.49, 0}, {1.51, 2}};
    for (auto c : cases) EXPECT_EQ(platform::RoundHalfEven(c.in), c.out) << c.in;
}

TEST(Numbers, CheckedConversionsAndArithmetic) {
    // The range check applies to the rounded value: 32767.4 becomes 32767 and fits, 32767.5
    // becomes 32768 and does not.
    EXPECT_EQ(platform::ToInt16(32767.4), 32767);
    EXPECT_FALSE(platform::ToInt16(32767.5));
    EXPECT_FALSE(platform::ToInt32(1e12));
    EXPECT_FALSE(platform::CheckedAdd16(32000, 1000));
    EXPECT_EQ(platform::CheckedAdd16(-32000, 1000), -31000);
    // The product is 2^32, whose low 32 bits are zero, so a wrapped result would pass for a valid
    // 0.
    EXPECT_FALSE(platform::CheckedMul32(65536, 65536));
    EXPECT_EQ(platform::CheckedSub32(-2147483647, 1), INT32_MIN);
    EXPECT_EQ(platform::ParseNumberOr("abc", 200), 200);
    EXPECT_EQ(platform::ParseNumberOr(" 150 ", 200), 150);
}

}  // namespace
