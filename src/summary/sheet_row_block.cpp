#include "summary/sheet_row_block.h"

#include <string>

namespace summary {

namespace {

// The smallest slot: seven numbers and two empty texts.
constexpr std::size_t kMinSlotBytes = 2 + 2 + 2 + 2 + 2 + 2 + 4 + 4 + 2;

void WriteSlot(platform::ByteWriter& out, const BukkenSheetRow& r) {
    out.WriteInt16(r.種別);
    out.WriteInt16(r.シートNo);
    out.WriteInt16(r.シートID);
    out.WriteText(r.シート名, "シート名");
    out.WriteInt16(r.シート属性);
    out.WriteInt16(r.部位ID);
    out.WriteInt32(r.部材ID);
    out.WriteFloat(r.積算数量);
    out.WriteText(r.計算式, "計算式");
}

BukkenSheetRow ReadSlot(platform::ByteReader& in) {
    BukkenSheetRow r;
    r.種別 = in.ReadInt16("種別");
    r.シートNo = in.ReadInt16("シートNo");
    r.シートID = in.ReadInt16("シートID");
    r.シート名 = in.ReadText("シート名");
    r.シート属性 = in.ReadInt16("シート属性");
    r.部位ID = in.ReadInt16("部位ID");
    r.部材ID = in.ReadInt32("部材ID");
    r.積算数量 = in.ReadFloat("積算数量");
    r.計算式 = in.ReadText("計算式");
    return r;
}

}  // namespace

void WriteSheetRowBlock(platform::ByteWriter& out, const BukkenSheetTable& table) {
    int16_t n = table.BukkenSheetRowCount;
    out.WriteInt16(kSheetRowBlockTag);
    out.WriteInt16(n);
    out.WriteInt16(n);
    out.WriteInt16(1);
    out.WriteInt32(int32_t{n} + 1);
    out.WriteInt32(0);
    for (int i = 0; i < n; ++i) WriteSlot(out, table.BukkenSheetRows.at(i));
    WriteSlot(out, BukkenSheetRow{});
}

platform::Result<BukkenSheetTable> ReadSheetRowBlock(platform::ByteReader& in) {
    int16_t tag = in.ReadInt16("tag");
    if (in.ok() && tag != kSheetRowBlockTag) in.Fail("tag", "expected 15, found " + std::to_string(tag));
    int16_t n = in.ReadInt16("row count");
    int16_t recordCount = in.ReadInt16("row count of the record");
    int16_t dimensions = in.ReadInt16("dimensions");
    int32_t slots = in.ReadInt32("slot count");
    int32_t lowest = in.ReadInt32("lowest slot");
    if (!in.ok()) return *in.error();
    if (n < 0)
        in.Fail("row count", "negative count " + std::to_string(n));
    else if (recordCount != n)
        in.Fail("row count of the record", "disagrees with the block's count");
    else if (dimensions != 1)
        in.Fail("dimensions", "expected 1, found " + std::to_string(dimensions));
    else if (lowest != 0)
        in.Fail("lowest slot", "expected 0, found " + std::to_string(lowest));
    else if (slots < int32_t{n} + 1)
        in.Fail("slot count", "fewer slots than rows");
    else if (static_cast<std::size_t>(slots) > in.Remaining() / kMinSlotBytes)
        in.FailAtEnd("slot count", std::to_string(slots) + " slots cannot fit in the bytes left");
    if (!in.ok()) return *in.error();

    BukkenSheetTable table;
    table.BukkenSheetRows.clear();
    table.BukkenSheetRows.reserve(static_cast<std::size_t>(n) + 1);
    for (int32_t i = 0; i < slots && in.ok(); ++i) {
        BukkenSheetRow row = ReadSlot(in);
        if (i < n) table.BukkenSheetRows.push_back(std::move(row));
    }
    if (!in.ok()) return *in.error();
    table.BukkenSheetRowCount = n;
    table.BukkenSheetRows.emplace_back();
    return table;
}

}  // namespace summary
