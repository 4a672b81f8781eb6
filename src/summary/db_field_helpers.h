#pragma once
// Null-safe reads of database field values, the byte-length check of texts in the Japanese code page,
// and the push of the plan's default sheets into the engine database.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/records/plan_wide_records.h"
#include "platform/result.h"
#include "platform/sqlite_db.h"

namespace summary {

// "" for Null, otherwise the value as text (numbers in their shortest form, up to 15 digits).
std::string FieldToString(const platform::DbValue& value);
// The same, under the name other callers know it by.
std::string FieldToText(const platform::DbValue& value);
// 0 for Null, otherwise the value as a 32-bit integer, halves to even; a text that holds no number or
// a value out of range is an error.
platform::Result<int32_t> FieldToLong(const platform::DbValue& value);

// True when the text takes at most `maximum` bytes in CP932 (full-width characters count two).
bool FitsByteLength(std::string_view text, int16_t maximum);

// One entry of the plan's default-sheet table: 2 room, 4 fixture, 5 other item; other types are
// ignored. A room entry applies only while the stored room and sheet names still match.
platform::Status ApplyDefaultSheetEntry(platform::SqliteDb& db, int16_t entryType, int16_t itemId,
                                        int16_t sheetId, std::string_view itemName,
                                        std::string_view sheetName);

// Writes the default sheets of the plan (entries with the fields EntryType, ItemId, SheetId, ItemName
// and SheetName, in order) into 部屋リスト, 備品リスト and その他リスト, on a connection of its own and
// in one transaction. Entries whose rows are missing or whose names differ are skipped silently.
template <typename Entries>
platform::Status ApplyDefaultSheetTable(const std::filesystem::path& engineDbPath, const Entries& entries) {
    platform::Result<platform::SqliteDb> db = platform::SqliteDb::Open(engineDbPath);
    if (!db) return db.error();
    platform::Result<platform::SqliteTransaction> tx = platform::SqliteTransaction::Begin(db.value());
    if (!tx) return tx.error();
    for (const auto& e : entries)
        if (platform::Status s =
                ApplyDefaultSheetEntry(db.value(), e.EntryType, e.ItemId, e.SheetId, e.ItemName, e.SheetName);
            !s)
            return s;
    return tx.value().Commit();
}

// The same for the plan's own table, as its construction set holds it.
platform::Status ApplyPlanDefaultSheets(const std::filesystem::path& engineDbPath,
                                        const std::vector<model::DefaultSheetEntry>& table);

}  // namespace summary
