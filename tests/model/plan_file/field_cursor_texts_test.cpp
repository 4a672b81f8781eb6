// A cursor keeps its last few conversions of CP932 texts: every text still reads back as its own,
// whether it repeats, comes back after more others than are kept, or differs from one kept only in
// its last byte or its length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/plan_file/plan_file_fields.h"
#include "platform/byte_stream.h"

namespace plan_file_test {
namespace {

std::vector<std::string> ReadBack(const std::vector<std::string>& texts) {
    platform::ByteWriter out;
    for (const std::string& t : texts) out.WriteText(t, "text");
    const std::string bytes = out.Take();
    platform::ByteReader reader(bytes);
    model::FieldCursor in(reader);
    std::vector<std::string> read;
    // Into the same string each time too, as record fields are read over a slot's old value.
    std::string into = "前の値";
    for (size_t i = 0; i < texts.size(); ++i) {
        in.ReadText(into, "text");
        read.push_back(into);
    }
    EXPECT_TRUE(in.Finish());
    return read;
}

TEST(FieldCursorTexts, EveryTextReadsBackAsItsOwn) {
    const std::vector<std::vector<std::string>> cases = {
        // Alternating, as a sheet text and its font name are.
        {"備品", "ＭＳ ゴシック", "備品", "ＭＳ ゴシック", "備品"},
        // More distinct texts than are kept, then the first ones again.
        {"洋室", "和室", "浴室", "台所", "玄関", "納戸", "洋室", "和室", "納戸", "洋室"},
        // Texts that share a start, or differ in the last character only.
        {"洋室", "洋室１", "洋室", "洋室２", "洋", "洋室１"},
        // Plain and empty texts between converted ones.
        {"洋室", "", "LDK", "洋室", "", "洋室 A", "LDK"},
    };
    for (const std::vector<std::string>& texts : cases) {
        SCOPED_TRACE(texts.front() + "…" + texts.back());
        EXPECT_EQ(ReadBack(texts), texts);
    }
}

// Bytes that are no CP932 text convert as they would alone, each time they come.
TEST(FieldCursorTexts, ACutOffCharacterReadsTheSameEachTime) {
    std::string bytes;
    for (std::string_view t :
         {std::string_view("\x82", 1), std::string_view("\x82\xa0", 2), std::string_view("\x82", 1)}) {
        bytes += static_cast<char>(t.size());
        bytes += '\0';
        bytes += t;
    }
    platform::ByteReader reader(bytes);
    model::FieldCursor in(reader);
    const std::string first = in.ReadText("text");
    const std::string second = in.ReadText("text");
    const std::string third = in.ReadText("text");
    EXPECT_EQ(first, platform::FromCp932(std::string_view("\x82", 1)));
    EXPECT_EQ(second, platform::FromCp932(std::string_view("\x82\xa0", 2)));
    EXPECT_EQ(third, first);
    EXPECT_NE(second, first);
    EXPECT_TRUE(in.Finish());
}

}  // namespace
}  // namespace plan_file_test
