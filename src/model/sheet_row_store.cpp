/*
 * Gives stores that keep no rows their default part in plan files and undo. Saving writes an empty
 * block that loading accepts, and loading parses a block to its end and drops the contents.
 * Applying, discarding and restoring then have nothing to do.
 */
#include "model/sheet_row_store.h"

#include <string>

#include "model/plan_file/block_tags.h"
#include "model/plan_file/plan_file_fields.h"
#include "model/plan_file/sheet_row_fields.h"

namespace model {

platform::Status SheetRowStore::SaveSheetRowBlock(platform::ByteWriter& out) {
    out.WriteInt16(TagSheetData);
    out.WriteInt16(0);
    out.WriteInt16(0);
    // The array holds one default row although both row counts are 0.
    WriteArrayHeader(out, 1);
    FieldPacker packer(out);
    WriteRecordFields(packer, BukkenSheetRow{});
    return out.status();
}

platform::Status SheetRowStore::LoadSheetRowBlock(platform::ByteReader& in) {
    const int16_t tag = in.ReadInt16("tag");
    // Values are judged only while the reader is ok, since after a failed read they mean nothing.
    if (in.ok() && tag != TagSheetData) in.Fail("tag", "expected 15, found " + std::to_string(tag));
    const int16_t n = in.ReadInt16("row count");
    const int16_t again = in.ReadInt16("row count of the record");
    if (in.ok() && (n < 0 || again != n)) in.Fail("row count", "row counts do not fit");
    const size_t slotCount = ReadArrayHeader(in, kRecordMinBytes<BukkenSheetRow>, "sheet rows");
    FieldCursor cursor(in);
    BukkenSheetRow skipped;
    // The array header sets the number of rows read, and the loop ends at the first failure.
    for (size_t i = 0; i < slotCount && cursor.ok(); ++i) ReadRecordFields(cursor, skipped);
    return cursor.Finish();
}

platform::Status SheetRowStore::ApplyLoadedSheetRows(int16_t) {
    return {};
}

void SheetRowStore::DiscardLoadedSheetRows() {}

platform::Result<std::string> SheetRowStore::SnapshotSheetRows() {
    return std::string();
}

platform::Status SheetRowStore::RestoreSheetRows(std::string_view) {
    return {};
}

}  // namespace model
