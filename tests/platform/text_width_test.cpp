#include "platform/text_width.h"

#include <gtest/gtest.h>

namespace {

struct WidthCase {
    const char* half;
    const char* full;
};

// Both directions of each pair; line breaks, hiragana and kanji stay.
TEST(TextWidth, ConvertsBetweenHalfAndFullWidth) {
    const std::vector<WidthCase> cases = {
        {"LDK 12", "ＬＤＫ\u3000１２"}, {"Room\r\n2", "Ｒｏｏｍ\r\n２"},
        {"ｷｯﾁﾝ", "キッチン"},           {"ｶﾞﾚｰｼﾞ", "ガレージ"},
        {"ﾊﾟﾝﾄﾘｰ", "パントリー"},       {"ｳﾞｨﾗ", "ヴィラ"},
        {"和室ﾎﾞｯｸｽ", "和室ボックス"},  {"｢ｱ｣､ｲ｡", "「ア」、イ。"},
        {"\\100", "￥１００"},          {"\"A'~", "”Ａ’￣"},
        {"ひらがな", "ひらがな"},
    };
    for (const WidthCase& c : cases) {
        EXPECT_EQ(platform::ToFullWidth(c.half), c.full) << c.half;
        EXPECT_EQ(platform::ToHalfWidth(c.full), c.half) << c.full;
    }
}

// A voicing mark only joins letters that take it; elsewhere it stays a mark of its own.
TEST(TextWidth, KeepsMarksThatJoinNoLetter) {
    EXPECT_EQ(platform::ToFullWidth("ｱﾞﾏﾟﾞ"), "ア゛マ゜゛");
    EXPECT_EQ(platform::ToFullWidth("ﾂﾞｯﾞ"), "ヅッ゛");
    EXPECT_EQ(platform::ToHalfWidth("ヰ"), "ヰ");
}

}  // namespace
