/*
 * Checks that values put in with a ByteWriter become exact little-endian bytes and that a
 * ByteReader gives them back when asked in the same order. A text is stored as a 16-bit byte count
 * followed by its CP932 bytes. The names passed along with fields appear in error messages and not
 * in the bytes. A failed read is remembered, and later reads return zero or an empty text.
 */
#include "platform/byte_stream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::ByteReader;
using platform::ByteWriter;

// Goes through unsigned char because a negative char would index before the start of the digit
// table.
std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

TEST(ByteStream, WritesLittleEndianFieldsAndCp932Texts) {
    ByteWriter w;
    w.WriteInt16(15);
    w.WriteInt16(-2);
    w.WriteInt32(1101);
    w.WriteFloat(1.5f);
    w.WriteDouble(0.1);
    w.WriteText("洋室", "シート名");
    w.WriteText("", "計算式");
    ASSERT_TRUE(w.ok());
    EXPECT_EQ(Hex(w.Bytes()),
              "0f00"
              "feff"
              "4d040000"
              "0000c03f"
              "9a9999999999b93f"
              "0400976d8eba"
              "0000");

    ByteReader r(w.Bytes());
    EXPECT_EQ(r.ReadInt16("a"), 15);
    EXPECT_EQ(r.ReadInt16("b"), -2);
    EXPECT_EQ(r.ReadInt32("c"), 1101);
    EXPECT_EQ(r.ReadFloat("d"), 1.5f);
    EXPECT_EQ(r.ReadDouble("e"), 0.1);
    EXPECT_EQ(r.ReadText("f"), "洋室");
    EXPECT_EQ(r.ReadText("g"), "");
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(ByteStream, ReadFailuresNameTheFieldAndOffsetAndStick) {
    // Lengths are given because the bytes contain zeros, which would end a plain literal. "ab"
    // stands in a literal of its own, since both letters would otherwise be read as part of the
    // hex escape.
    struct Case {
        std::string bytes;
        const char* expected;
    } cases[] = {
        {std::string("\x01\x00\x02", 3), "block 15: 部材ID at offset 2: needs 4 bytes, 1 left"},
        {std::string("\x01\x00\xff\xff", 4), "block 15: シート名 at offset 2: negative text length -1"},
        {std::string("\x01\x00\x05\x00"
                     "ab",
                     6),
         "block 15: シート名 at offset 4: needs 5 bytes, 2 left"},
    };
    for (const Case& c : cases) {
        ByteReader r(c.bytes, "block 15");
        r.ReadInt16("種別");
        // The three-byte case fails inside a number, the other two in a text. A bad length is
        // reported at the count's own offset 2, a text cut short at offset 4, after the count.
        if (c.bytes.size() == 3)
            r.ReadInt32("部材ID");
        else
            r.ReadText("シート名");
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error()->message, c.expected);
        // Later reads give nothing and keep the first failure.
        EXPECT_EQ(r.ReadInt16("later"), 0);
        EXPECT_EQ(r.ReadText("later"), "");
        EXPECT_EQ(r.error()->message, c.expected);
        EXPECT_FALSE(r.PeekInt16());
    }
}

TEST(ByteStream, PatchPeekSeekAndOverlongTexts) {
    ByteWriter w;
    w.WriteInt16(20);
    // The offset is taken before the placeholder is written, so it points at the four bytes to
    // patch, here 2.
    std::size_t slot = w.Size();
    w.WriteInt32(0);
    w.PatchInt32(slot, 0x01020304);
    w.PatchInt32(w.Size(), 7);  // beyond the end: ignored
    EXPECT_EQ(Hex(w.Bytes()), "140004030201");

    ByteReader r(w.Bytes());
    EXPECT_EQ(r.PeekInt16(), 20);
    EXPECT_EQ(r.Offset(), 0u);
    EXPECT_TRUE(r.Seek(2));
    EXPECT_EQ(r.ReadInt32("position"), 0x01020304);
    // The stream has 6 bytes and the last read ended at 6. The failure names that position, not
    // the target 99.
    EXPECT_FALSE(r.Seek(99));
    EXPECT_NE(r.error()->message.find("seek at offset 6"), std::string::npos);

    ByteWriter longText;
    longText.WriteText(std::string(40000, 'x'), "計算式");
    ASSERT_FALSE(longText.ok());
    EXPECT_EQ(longText.error()->message, "計算式 at offset 0: text of 40000 bytes is longer than 32767");
    EXPECT_EQ(longText.Size(), 2u);  // an empty text stands in its place
}

}  // namespace
