/*
 * Runs the SQL that adds, copies, deletes and lists rows of 物件シート by kind and owner, where 種別 is
 * the kind and シートNo the owner. The three changing calls hand their statement and values to
 * RunCached, which takes a cached statement on the main connection, binds and runs it; the listing
 * steps through its result itself. No transaction is opened here, so a caller that needs several
 * calls to succeed together must open one.
 */
#include "summary/sheet_row_owners.h"

namespace summary {

using platform::DbValue;
using platform::Result;
using platform::SqliteLease;
using platform::Status;

namespace {

// A master row without its sheet would leave シート属性 Null, which no reader of the rows accepts; it
// is taken as 0 so that the plan can still be saved.
constexpr const char* kInsertHeyaRows =
    "INSERT INTO 物件シート (種別, シートNo, シートID, シート名, シート属性, 部位ID, 部材ID, 計算式) "
    "SELECT 2, ?1, s.シートID, m.シート名, COALESCE(m.シート属性, 0), s.部位ID, s.部材ID, s.計算式 "
    "FROM 積算部屋マスタ s LEFT JOIN 部屋マスタ m ON m.シートID = s.シートID "
    "WHERE s.シートID = ?2 ORDER BY s.部位ID, s.積算ID";

// シートNo alone changes, to ?3. 積算ID is not carried over, and the order by it makes the copies
// follow the source rows.
constexpr const char* kCopyRows =
    "INSERT INTO 物件シート (種別, シートNo, シートID, シート名, シート属性, 部位ID, 部材ID, 積算数量, "
    "計算式) "
    "SELECT 種別, ?3, シートID, シート名, シート属性, 部位ID, 部材ID, 積算数量, 計算式 FROM 物件シート "
    "WHERE 種別 = ?1 AND シートNo = ?2 ORDER BY 積算ID";

constexpr const char* kDeleteRows = "DELETE FROM 物件シート WHERE 種別 = ?1 AND シートNo = ?2";

constexpr const char* kOwnersOfKind =
    "SELECT シートNo FROM 物件シート WHERE 種別 = ?1 GROUP BY シートNo ORDER BY シートNo";

// The values bind by position, the first to ?1, so a caller's list must follow the numbering in
// its statement.
Status RunCached(EngineDatabase& db, const char* sql, std::initializer_list<DbValue> params) {
    Result<platform::SqliteDb*> conn = MainConnectionOf(db);
    if (!conn) return conn.error();
    Result<SqliteLease> s = conn.value()->Cached(sql);
    if (!s) return s.error();
    s.value()->BindAll(params);
    return s.value()->Run();
}

}  // namespace

Status InsertHeyaSheetRows(EngineDatabase& db, int16_t owner, int16_t sheetId) {
    return RunCached(db, kInsertHeyaRows, {DbValue(owner), DbValue(sheetId)});
}

Status CopySheetRows(EngineDatabase& db, int16_t kind, int16_t from, int16_t to) {
    return RunCached(db, kCopyRows, {DbValue(kind), DbValue(from), DbValue(to)});
}

Status DeleteSheetRows(EngineDatabase& db, int16_t kind, int16_t owner) {
    return RunCached(db, kDeleteRows, {DbValue(kind), DbValue(owner)});
}

Result<std::vector<int16_t>> GetSheetNumbersOfKind(EngineDatabase& db, int16_t kind) {
    Result<platform::SqliteDb*> conn = MainConnectionOf(db);
    if (!conn) return conn.error();
    Result<SqliteLease> s = conn.value()->Cached(kOwnersOfKind);
    if (!s) return s.error();
    s.value()->Bind(1, DbValue(kind));
    std::vector<int16_t> owners;
    for (;;) {
        Result<bool> row = s.value()->Step();
        if (!row) return row.error();
        if (!row.value()) break;
        owners.push_back(s.value()->Int16(0));
    }
    // Int16 returns a bare number, so a value that could not be read shows up only here, before
    // the list is handed out.
    if (Status read = s.value()->ReadStatus(); !read) return read.error();
    return owners;
}

}  // namespace summary
