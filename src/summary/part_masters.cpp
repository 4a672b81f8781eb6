/*
 * Maps a dialog type to its part picker's caption and table, and reads that table from the engine
 * database. PartMasterOf supplies the table name that ReadPartMaster takes, so a type without an
 * entry leaves the caller nothing to read.
 */
#include "summary/part_masters.h"

#include "platform/sqlite_db.h"
#include "summary/engine_db.h"

namespace summary {

namespace {

constexpr PartMaster kPartMasters[] = {
    {2, " 部屋シート部位選択", "部位マスタ部屋"},
    {3, " 建具シート部位選択", "部位マスタ建具"},
    {4, " 備品シート部位選択", "部位マスタ備品"},
    {5, " 外壁仕様変更シート部位選択", "部位マスタ外部"},
};

}  // namespace

std::optional<PartMaster> PartMasterOf(int16_t dialogType) {
    for (const PartMaster& m : kPartMasters)
        if (m.dialogType == dialogType) return m;
    return std::nullopt;
}

platform::Result<std::vector<std::pair<std::string, int16_t>>> ReadPartMaster(
    const std::filesystem::path& engineDbPath, std::string_view table) {
    // Refused before a connection is opened, as an empty name cannot be a table.
    if (table.empty()) return platform::Error{"no part master for this dialog type"};
    platform::Result<platform::SqliteDb> db = OpenEngineConnection(engineDbPath);
    if (!db) return db.error();
    // The table is one of the program's own names (kPartMasters), quoted as an identifier.
    platform::Result<platform::SqliteStatement> s = db.value().Prepare(
        "SELECT 部位, 部位ID FROM " + platform::QuoteIdentifier(table) + " ORDER BY 部位ID");
    if (!s) return s.error();
    std::vector<std::pair<std::string, int16_t>> parts;
    for (;;) {
        platform::Result<bool> row = s.value().Step();
        if (!row) return row.error();
        if (!row.value()) break;
        parts.emplace_back(s.value().TextOrEmpty(0), s.value().Int16(1));
    }
    // Checked once after the last row: a bad read status discards the whole list, so the caller
    // does not get a partial one.
    KEST_TRY(s.value().ReadStatus());
    return parts;
}

}  // namespace summary
