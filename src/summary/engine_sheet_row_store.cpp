/*
 * Connects the plan model's row store to the engine database. The calls by kind go straight to the
 * free functions, while the plan-file calls pass through db_.sheetRows, a row table in memory.
 * Saving fills that table from the database, writes it and empties it; loading fills it from the
 * file, and either ApplyLoadedSheetRows or DiscardLoadedSheetRows is the next step. Undo snapshots
 * use the same block format.
 */
#include "summary/engine_sheet_row_store.h"

#include "summary/sheet_row_block.h"
#include "summary/sheet_row_owners.h"
#include "summary/sheet_rows.h"

namespace summary {

namespace {

// The last plan-file version with the old part numbering.
constexpr int16_t kLastOldBuiIdVersion = 13;

}  // namespace

platform::Status EngineSheetRowStore::CopySheetRows(model::SheetRowKind kind, int16_t from, int16_t to) {
    // The qualifier is needed: the bare name would find this member, which takes no database.
    return summary::CopySheetRows(db_, static_cast<int16_t>(kind), from, to);
}

platform::Status EngineSheetRowStore::DeleteSheetRows(model::SheetRowKind kind, int16_t sheetNo) {
    return summary::DeleteSheetRows(db_, static_cast<int16_t>(kind), sheetNo);
}

platform::Result<std::vector<int16_t>> EngineSheetRowStore::GetSheetNumbersOfKind(int16_t kind) {
    return summary::GetSheetNumbersOfKind(db_, kind);
}

platform::Status EngineSheetRowStore::SaveSheetRowBlock(platform::ByteWriter& out) {
    platform::Status s = ReadBukkenSheetTable(db_);
    if (s) {
        WriteSheetRowBlock(out, db_.sheetRows);
        // Write errors collect in the writer, so its status is asked once the block is out.
        s = out.status();
    }
    ClearSheetRowTable(db_.sheetRows);
    return s;
}

platform::Status EngineSheetRowStore::LoadSheetRowBlock(platform::ByteReader& in) {
    // Parsed into a local first, so a damaged block leaves the row table as it was.
    platform::Result<BukkenSheetTable> table = ReadSheetRowBlock(in);
    if (!table) return table.error();
    db_.sheetRows = std::move(table.value());
    return {};
}

platform::Status EngineSheetRowStore::ApplyLoadedSheetRows(int16_t fileVersion) {
    platform::Result<platform::SqliteDb*> conn = MainConnectionOf(db_);
    if (!conn) return conn.error();
    platform::Result<platform::SqliteTransaction> tx = platform::SqliteTransaction::Begin(*conn.value());
    if (!tx) return tx.error();
    // A return before Commit leaves the transaction uncommitted, so the replaced rows and the
    // renumbering take effect together or not at all. The renumbering depends on the version
    // alone: 13 gets it, 14 does not, even when no rows were loaded.
    if (db_.sheetRows.BukkenSheetRowCount > 0)
        if (platform::Status s = WriteBukkenSheetTable(db_); !s) return s;
    if (fileVersion <= kLastOldBuiIdVersion)
        if (platform::Status s = UpgradeBukkenSheetBuiID(db_); !s) return s;
    return tx.value().Commit();
}

void EngineSheetRowStore::DiscardLoadedSheetRows() {
    ClearSheetRowTable(db_.sheetRows);
}

platform::Result<std::string> EngineSheetRowStore::SnapshotSheetRows() {
    platform::ByteWriter out;
    if (platform::Status s = SaveSheetRowBlock(out); !s) return s.error();
    return out.Take();
}

platform::Status EngineSheetRowStore::RestoreSheetRows(std::string_view snapshot) {
    platform::ByteReader in(snapshot, "undo rows");
    platform::Result<BukkenSheetTable> table = ReadSheetRowBlock(in);
    if (!table) return table.error();
    // WriteBukkenSheetTable takes its rows from this shared table, which is emptied afterwards on
    // success and failure alike.
    db_.sheetRows = std::move(table.value());
    platform::Status s = WriteBukkenSheetTable(db_);
    ClearSheetRowTable(db_.sheetRows);
    return s;
}

}  // namespace summary
