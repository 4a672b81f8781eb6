/*
 * Moves the rows of 物件シート into db.sheetRows and back, and converts old 部位ID numbers in place.
 * Reading builds a separate table and hands it to db once the last row is in; writing checks the
 * count, clears the database table and inserts the counted rows in one transaction. The blank row
 * that reading puts behind the counted ones is not written, since the insert loop stops at
 * BukkenSheetRowCount.
 */
#include "summary/sheet_rows.h"

#include <limits>
#include <string>

namespace summary {

using platform::DbValue;
using platform::Error;
using platform::Result;
using platform::SqliteStatement;
using platform::Status;

namespace {

constexpr const char* kSelectRows =
    "SELECT 種別, シートNo, シートID, シート名, シート属性, 部位ID, 部材ID, 積算数量, 計算式, 積算ID FROM "
    "物件シート "
    "ORDER BY 種別, シートNo, 部位ID, 積算ID";

constexpr const char* kInsertRow =
    "INSERT INTO 物件シート (種別, シートNo, シートID, シート名, シート属性, 部位ID, 部材ID, 積算数量, "
    "計算式) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)";

// The column numbers follow the list in kSelectRows, so the two must change together. Null in the
// texts reads as empty, and in 部材ID and 積算数量 as 0; 積算ID, column 9, serves only the ordering.
BukkenSheetRow ReadRow(SqliteStatement& s) {
    BukkenSheetRow r;
    r.種別 = s.Int16(0);
    r.シートNo = s.Int16(1);
    r.シートID = s.Int16(2);
    r.シート名 = s.TextOrEmpty(3);
    r.シート属性 = s.Int16(4);
    r.部位ID = s.Int16(5);
    r.部材ID = s.Int32Or(6, 0);
    r.積算数量 = s.FloatOr(7, 0);
    r.計算式 = s.TextOrEmpty(8);
    return r;
}

Status InsertRow(SqliteStatement& s, const BukkenSheetRow& r) {
    // The same statement serves row after row and has to be reset before it takes new values.
    s.Reset();
    s.BindAll({DbValue(r.種別), DbValue(r.シートNo), DbValue(r.シートID), DbValue::TextOrNull(r.シート名),
               DbValue(r.シート属性), DbValue(r.部位ID), DbValue(r.部材ID), DbValue(r.積算数量),
               DbValue::TextOrNull(r.計算式)});
    return s.Run();
}

}  // namespace

Status ReadBukkenSheetTable(EngineDatabase& db) {
    Result<platform::SqliteDb*> conn = MainConnectionOf(db);
    if (!conn) return conn.error();
    Result<platform::SqliteLease> stmt = conn.value()->Cached(kSelectRows);
    if (!stmt) return stmt.error();
    SqliteStatement& s = *stmt.value();
    BukkenSheetTable table;
    table.BukkenSheetRows.clear();
    for (;;) {
        Result<bool> row = s.Step();
        if (!row) return row.error();
        if (!row.value()) break;
        // Tested before the row is added: the 32768th row is refused, so the size fits the 16-bit
        // count.
        if (table.BukkenSheetRows.size() == static_cast<std::size_t>(std::numeric_limits<int16_t>::max()))
            return Error{"物件シート holds more than 32767 rows"};
        table.BukkenSheetRows.push_back(ReadRow(s));
        if (Status read = s.ReadStatus(); !read) return Error{"物件シート: " + read.error().message};
    }
    table.BukkenSheetRowCount = static_cast<int16_t>(table.BukkenSheetRows.size());
    table.BukkenSheetRows.emplace_back();
    db.sheetRows = std::move(table);
    return {};
}

Status WriteBukkenSheetTable(EngineDatabase& db) {
    Result<platform::SqliteDb*> conn = MainConnectionOf(db);
    if (!conn) return conn.error();
    const BukkenSheetTable& table = db.sheetRows;
    // Checked before the delete, so that a count the rows cannot back leaves the database
    // untouched.
    if (table.BukkenSheetRowCount < 0 ||
        static_cast<std::size_t>(table.BukkenSheetRowCount) > table.BukkenSheetRows.size())
        return Error{"the row table holds fewer rows than its count"};
    Result<platform::SqliteTransaction> tx = platform::SqliteTransaction::Begin(*conn.value());
    if (!tx) return tx.error();
    if (Status s = conn.value()->Exec("DELETE FROM 物件シート"); !s) return s;
    if (table.BukkenSheetRowCount == 0) return tx.value().Commit();
    {
        // The lease ends with this block, which gives the insert statement back before Commit.
        Result<platform::SqliteLease> insert = conn.value()->Cached(kInsertRow);
        if (!insert) return insert.error();
        for (int i = 0; i < table.BukkenSheetRowCount; ++i)
            if (Status s = InsertRow(*insert.value(), table.BukkenSheetRows[i]); !s) return s;
    }
    if (Status s = tx.value().Commit(); !s) return s;
    ClearSheetRowTable(db.sheetRows);
    return {};
}

Status UpgradeBukkenSheetBuiID(EngineDatabase& db) {
    Result<platform::SqliteDb*> conn = MainConnectionOf(db);
    if (!conn) return conn.error();
    // The order matters, as a step for kind 3 works on what the ones before it left. Old 7 becomes
    // 8 before old 5 becomes 7, and they end as 80 and 70; with those two steps swapped, 5 would
    // go to 7 and on to 8. Nothing here marks the rows as converted, and a second run would take a
    // kind-2 part from 10 to 100.
    static constexpr const char* kSteps[] = {
        "UPDATE 物件シート SET 部位ID = 部位ID * 10 WHERE 種別 = 2",
        "DELETE FROM 物件シート WHERE 種別 = 3 AND 部位ID = 6 AND 部材ID IS NULL",
        "UPDATE 物件シート SET 部位ID = 2 WHERE 種別 = 3 AND 部位ID = 6",
        "UPDATE 物件シート SET 部位ID = 部位ID + 1 WHERE 種別 = 3 AND 部位ID >= 7",
        "UPDATE 物件シート SET 部位ID = 部位ID + 2 WHERE 種別 = 3 AND 部位ID BETWEEN 3 AND 5",
        "UPDATE 物件シート SET 部位ID = 部位ID * 10 WHERE 種別 = 3",
        "UPDATE 物件シート SET 部位ID = 部位ID * 10 WHERE 種別 = 4",
    };
    Result<platform::SqliteTransaction> tx = platform::SqliteTransaction::Begin(*conn.value());
    if (!tx) return tx.error();
    for (const char* step : kSteps)
        if (Status s = conn.value()->Exec(step); !s) return s;
    return tx.value().Commit();
}

}  // namespace summary
