/*
 * Checks the byte layout of the sheet row block and the way its reader treats good and damaged
 * input. WriteSheetRowBlock puts out a 16-byte header and then the slots, one more than there are
 * rows, and ReadSheetRowBlock rebuilds the table. Tests compare the bytes with hand-written hex,
 * send tables through both directions, and patch or cut a good block to see it refused.
 */
#include "summary/sheet_row_block.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using summary::BukkenSheetRow;
using summary::BukkenSheetTable;

// Two hex digits make one byte, in file order, so little-endian values are written low byte first:
// "0f00" is 15.
std::string Bytes(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// The numbers take 18 bytes, four int16 values short of none: five int16, one int32 and one float.
// Each empty text adds a two-byte length of 0, which makes 22.
const std::string kEmptySlot(22, '\0');  // seven numbers and two empty texts

// One row and two slots: the table keeps an empty slot after its rows, and the count leaves it
// out.
BukkenSheetTable OneRow() {
    BukkenSheetTable t;
    t.BukkenSheetRows = {BukkenSheetRow{2, 5, 7, "洋室", 1, 10, 1101, 1.5f, "k1002"}, BukkenSheetRow{}};
    t.BukkenSheetRowCount = 1;
    return t;
}

TEST(SheetRowBlock, LayoutIsExact) {
    platform::ByteWriter w;
    summary::WriteSheetRowBlock(w, OneRow());
    ASSERT_TRUE(w.ok());
    std::string expected = Bytes(
                               "0f00"
                               "0100"
                               "0100"
                               "0100"
                               "02000000"
                               "00000000"  // tag, n, record: n, dimensions, slots, lowest
                               "0200"
                               "0500"
                               "0700"
                               "0400976d8eba"
                               "0100"
                               "0a00"
                               "4d040000"
                               "0000c03f"
                               "05006b31303032") +
                           kEmptySlot;
    // The text length counts CP932 bytes, so two kanji give 4. Further on, 4d040000 is 1101 and
    // 0000c03f is 1.5f.
    EXPECT_EQ(w.Bytes(), expected);

    // No rows: the header and the one empty slot.
    platform::ByteWriter empty;
    summary::WriteSheetRowBlock(empty, BukkenSheetTable{});
    EXPECT_EQ(empty.Bytes(), Bytes("0f00"
                                   "0000"
                                   "0000"
                                   "0100"
                                   "01000000"
                                   "00000000") +
                                 kEmptySlot);
    platform::ByteReader r(empty.Bytes());
    auto table = summary::ReadSheetRowBlock(r);
    ASSERT_TRUE(table);
    EXPECT_EQ(table.value(), BukkenSheetTable{});
}

TEST(SheetRowBlock, RowsComeBackEqual) {
    BukkenSheetTable t;
    // Covers negative numbers, the int16 and int32 limits, half-width kana and empty texts. The
    // int32 minimum is written as a subtraction because 2147483648 does not fit an int.
    t.BukkenSheetRows = {
        BukkenSheetRow{2, 5, 7, "洋室 無垢フローリング", 1, 10, 1101, 1.5f, "k1002/(2*k1006*k1006)"},
        BukkenSheetRow{5, -3, 2, "", -1, 0, -2147483647 - 1, -0.25f, ""},
        BukkenSheetRow{3, 32767, -32768, "ｱｺｰﾃﾞｨｵﾝA ①", 72, 50, 2501, 3.0e38f, "(k1100+k1101)*2"},
        BukkenSheetRow{}};
    t.BukkenSheetRowCount = 3;
    platform::ByteWriter w;
    summary::WriteSheetRowBlock(w, t);
    w.WriteInt16(27);  // the next block
    platform::ByteReader r(w.Bytes());
    auto back = summary::ReadSheetRowBlock(r);
    ASSERT_TRUE(back) << back.error().message;
    EXPECT_EQ(back.value(), t);
    // Finding 27 next shows that the reader stopped exactly at the block's end.
    EXPECT_EQ(r.PeekInt16(), 27);
}

TEST(SheetRowBlock, MalformedBlocksAreRefusedWithTheirField) {
    const std::string good = [] {
        platform::ByteWriter w;
        summary::WriteSheetRowBlock(w, OneRow());
        return w.Take();
    }();
    // Overwrites bytes in place, so the length and the later offsets stay as they were.
    auto patched = [&](size_t at, const std::string& hex) {
        std::string b = good;
        b.replace(at, hex.size() / 2, Bytes(hex));
        return b;
    };
    // The header fields start at 0, 2, 4, 6, 8 and 12. A wrong tag is reported at offset 2, right
    // after it is read, but the other header fields at 16, once the whole header is in. One slot
    // for one row is refused, because the closing empty slot is missing.
    struct Case {
        std::string bytes;
        const char* error;
    } cases[] = {
        {patched(0, "1b00"), "block 15: tag at offset 2: expected 15, found 27"},
        {patched(2, "ffff"), "block 15: row count at offset 16: negative count -1"},
        {patched(4, "0200"),
         "block 15: row count of the record at offset 16: disagrees with the block's count"},
        {patched(6, "0200"), "block 15: dimensions at offset 16: expected 1, found 2"},
        {patched(12, "01000000"), "block 15: lowest slot at offset 16: expected 0, found 1"},
        {patched(8, "01000000"), "block 15: slot count at offset 16: fewer slots than rows"},
        {patched(8, "ffffff7f"),
         "block 15: slot count at offset 16: 2147483647 slots cannot fit in the bytes left"},
        {patched(22, "ffff"), "block 15: シート名 at offset 22: negative text length -1"},
    };
    for (const Case& c : cases) {
        platform::ByteReader r(c.bytes, "block 15");
        auto t = summary::ReadSheetRowBlock(r);
        ASSERT_FALSE(t) << c.error;
        EXPECT_EQ(t.error().message, c.error);
    }
    // Every cut-short block fails cleanly.
    for (size_t n = 0; n < good.size(); ++n) {
        platform::ByteReader r(std::string_view(good).substr(0, n), "block 15");
        EXPECT_FALSE(summary::ReadSheetRowBlock(r)) << n;
    }
    // Extra slots beyond n + 1 are read past.
    std::string extra = patched(8, "03000000") + kEmptySlot + "\x1b";
    platform::ByteReader r(extra);
    auto t = summary::ReadSheetRowBlock(r);
    ASSERT_TRUE(t);
    // The block declares three slots, yet the table comes back with two: the third is consumed and
    // dropped.
    EXPECT_EQ(t.value(), OneRow());
    // Just the trailing 1b byte is left, so the extra slot's 22 bytes were read past.
    EXPECT_EQ(r.Remaining(), 1u);
}

}  // namespace
