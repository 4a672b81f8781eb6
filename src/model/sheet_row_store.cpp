#include "model/sheet_row_store.h"

#include <string>

#include "model/plan_file/block_tags.h"
#include "model/plan_file/plan_file_fields.h"

namespace model {

namespace {

// A row with both texts empty.
constexpr size_t kMinRowBytes = 2 + 2 + 2 + 2 + 2 + 2 + 4 + 4 + 2;

void WriteEmptyRow(platform::ByteWriter& out) {
    for (int i = 0; i < 3; ++i) out.WriteInt16(0);
    out.WriteText("", "シート名");
    out.WriteInt16(0);
    out.WriteInt16(0);
    out.WriteInt32(0);
    out.WriteFloat(0.0f);
    out.WriteText("", "計算式");
}

void SkipRow(platform::ByteReader& in) {
    for (int i = 0; i < 3; ++i) in.ReadInt16("sheet row");
    in.ReadText("シート名");
    in.ReadInt16("シート属性");
    in.ReadInt16("部位ID");
    in.ReadInt32("部材ID");
    in.ReadFloat("積算数量");
    in.ReadText("計算式");
}

}  // namespace

platform::Status SheetRowStore::SaveSheetRowBlock(platform::ByteWriter& out) {
    out.WriteInt16(TagSheetData);
    out.WriteInt16(0);
    out.WriteInt16(0);
    WriteArrayHeader(out, 1);
    WriteEmptyRow(out);
    return out.status();
}

platform::Status SheetRowStore::LoadSheetRowBlock(platform::ByteReader& in) {
    const int16_t tag = in.ReadInt16("tag");
    if (in.ok() && tag != TagSheetData) in.Fail("tag", "expected 15, found " + std::to_string(tag));
    const int16_t n = in.ReadInt16("row count");
    const int16_t again = in.ReadInt16("row count of the record");
    if (in.ok() && (n < 0 || again != n)) in.Fail("row count", "row counts do not fit");
    const size_t slots = ReadArrayHeader(in, kMinRowBytes, "sheet rows");
    for (size_t i = 0; i < slots && in.ok(); ++i) SkipRow(in);
    return in.status();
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
