/*
 * Turns a BukkenSheetTable into its block of a plan file and back. The writer puts out the header
 * and then sends the rows, with a blank one at the end, through a FieldPacker. The reader takes
 * the header in the same order, refuses values that do not fit together, and only then reserves
 * memory and reads the slots through a FieldCursor into a table of its own.
 */
#include "summary/sheet_row_block.h"

#include <string>

#include "model/plan_file/sheet_row_fields.h"

namespace summary {

void WriteSheetRowBlock(platform::ByteWriter& out, const BukkenSheetTable& table) {
    int16_t n = table.BukkenSheetRowCount;
    out.WriteInt16(kSheetRowBlockTag);
    out.WriteInt16(n);
    out.WriteInt16(n);
    out.WriteInt16(1);
    // The blank slot counts too, so 32767 rows give 32768 slots, more than a signed 16-bit field
    // holds.
    out.WriteInt32(int32_t{n} + 1);
    out.WriteInt32(0);
    model::FieldPacker packer(out);
    for (int i = 0; i < n; ++i) model::WriteRecordFields(packer, table.BukkenSheetRows.at(i));
    model::WriteRecordFields(packer, BukkenSheetRow{});
}

platform::Result<BukkenSheetTable> ReadSheetRowBlock(platform::ByteReader& in) {
    int16_t tag = in.ReadInt16("tag");
    if (in.ok() && tag != kSheetRowBlockTag) in.Fail("tag", "expected 15, found " + std::to_string(tag));
    int16_t n = in.ReadInt16("row count");
    int16_t recordCount = in.ReadInt16("row count of the record");
    int16_t dimensions = in.ReadInt16("dimensions");
    int32_t slotCount = in.ReadInt32("slot count");
    int32_t lowest = in.ReadInt32("lowest slot");
    if (!in.ok()) return *in.error();
    // The sign is tested first, so that the later comparisons and the reserve work with an n of 0
    // or more.
    if (n < 0)
        in.Fail("row count", "negative count " + std::to_string(n));
    else if (recordCount != n)
        in.Fail("row count of the record", "disagrees with the block's count");
    else if (dimensions != 1)
        in.Fail("dimensions", "expected 1, found " + std::to_string(dimensions));
    else if (lowest != 0)
        in.Fail("lowest slot", "expected 0, found " + std::to_string(lowest));
    else if (slotCount < int32_t{n} + 1)
        in.Fail("slot count", "fewer slots than rows");
    else if (static_cast<std::size_t>(slotCount) > in.Remaining() / model::kRecordMinBytes<BukkenSheetRow>)
        in.FailAtEnd("slot count", std::to_string(slotCount) + " slots cannot fit in the bytes left");
    if (!in.ok()) return *in.error();

    BukkenSheetTable table;
    table.BukkenSheetRows.clear();
    table.BukkenSheetRows.reserve(static_cast<std::size_t>(n) + 1);
    {
        model::FieldCursor cursor(in);
        for (int32_t i = 0; i < slotCount && cursor.ok(); ++i) {
            BukkenSheetRow row;
            model::ReadRecordFields(cursor, row);
            // Slots from n on are read only to move past them: with n = 3 and 5 slots, rows 0 to 2
            // are kept.
            if (i < n) table.BukkenSheetRows.push_back(std::move(row));
        }
        if (!cursor.Finish()) return *in.error();
    }
    table.BukkenSheetRowCount = n;
    table.BukkenSheetRows.emplace_back();
    return table;
}

}  // namespace summary
