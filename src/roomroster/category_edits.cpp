/*
 * Reads and edits the room categories and their member rooms in SQLite. Both lists are shown in
 * DispCode order, which moves and deletions keep numbered from 1 and additions extend at the end.
 * Categories are addressed by 分類ID and members by RecID, while a move also needs the entry's
 * zero-based position in its list. Edits that take several dependent writes run in one transaction
 * and commit last, and a failing step returns its error before the commit.
 */
#include "roomroster/category_edits.h"

#include "roomroster/roster_session.h"

namespace roomroster {
namespace {

using platform::DbValue;
using platform::Result;
using platform::SqliteDb;
using platform::Status;

Condition OfCategory(int32_t category) {
    return {"分類ID = ?1", {DbValue(category)}};
}

// Swaps the entry at index with its neighbour in a list numbered 1 to n (after numbering it so): the
// neighbour takes the entry's place and the entry the neighbour's. `scope` picks the list's rows.
Status MoveInList(SqliteDb& db, std::string_view table, const Condition& scope, int index, int count,
                  std::string_view keyField, int32_t key, MoveDirection direction) {
    // A position outside the list, such as -1, or a move past either end changes nothing and opens
    // no transaction.
    if (index < 0 || index >= count) return {};
    if (direction == MoveDirection::Up && index == 0) return {};
    if (direction == MoveDirection::Down && index == count - 1) return {};
    Result<platform::SqliteTransaction> transaction = platform::SqliteTransaction::Begin(db);
    KEST_TRY(transaction);
    // The neighbour is found from index alone, which works only if the entry at index has DispCode
    // index + 1. Gaps or duplicates must therefore be numbered away first.
    Result<bool> numbered = IsNumberedFromOne(db, table, "DispCode", scope);
    KEST_TRY(numbered);
    if (!numbered.value()) KEST_TRY(RenumberField(db, table, "DispCode", scope));
    // The neighbour sits at DispCode index (above) or index + 2 (below).
    const int32_t neighbour = direction == MoveDirection::Up ? index : index + 2;
    // The neighbour moves against the entry. Moving index 2 (DispCode 3) up takes neighbour 2 and
    // step 1, so the neighbour becomes 3 and the entry 2; moving it down takes neighbour 4 and
    // step -1.
    const int32_t step = direction == MoveDirection::Up ? 1 : -1;
    std::string sql =
        "UPDATE " + platform::QuoteIdentifier(table) + " SET DispCode = DispCode + ?1 WHERE DispCode = ?2";
    std::vector<DbValue> values{DbValue(step), DbValue(neighbour)};
    // The scope's own text numbers its parameter ?1, which is taken here, so the condition is
    // written again with ?3. A scope that isn't empty must therefore be a single 分類ID, as
    // OfCategory builds it.
    if (!scope.text.empty()) {
        sql += " AND 分類ID = ?3";
        values.push_back(scope.values.at(0));
    }
    Result<platform::SqliteStatement> update = db.Prepare(sql);
    KEST_TRY(update);
    for (std::size_t i = 0; i < values.size(); ++i) update.value().Bind(static_cast<int>(i + 1), values[i]);
    KEST_TRY(update.value().Run());
    // The neighbour has to move first. Both rows now share the entry's old DispCode, and the key
    // tells them apart; in the other order the update by DispCode would match both.
    KEST_TRY(SetFieldByKey(db, table, keyField, key, "DispCode", DbValue(neighbour)));
    return transaction.value().Commit();
}

}  // namespace

// Equal DispCodes fall back to rowid, so that the order stays definite before a list has been
// numbered.
Result<std::vector<ListEntry>> CategoryEntries(SqliteDb& db) {
    return QueryEntries(db, "SELECT 分類ID, 分類名 FROM 分類リスト部屋 ORDER BY DispCode, rowid", {},
                        "分類名", "分類ID");
}

// The entries carry RecID, not the room's id, as the key that moves and deletions expect. The
// inner join leaves out members whose room no longer exists.
Result<std::vector<ListEntry>> MemberEntries(SqliteDb& db, int32_t category) {
    return QueryEntries(
        db,
        "SELECT 部屋リスト.部屋名, 分類属性部屋.RecID, 分類属性部屋.DispCode FROM 分類属性部屋 "
        "JOIN 部屋リスト ON 分類属性部屋.リストID = 部屋リスト.部屋ID WHERE 分類属性部屋.分類ID = ?1 "
        "ORDER BY 分類属性部屋.DispCode, 分類属性部屋.rowid",
        {DbValue(category)}, "部屋名", "RecID");
}

Result<std::vector<ListEntry>> RoomEntries(SqliteDb& db) {
    return QueryEntries(db, "SELECT 部屋ID, 部屋名 FROM 部屋リスト ORDER BY DispCode, rowid", {}, "部屋名",
                        "部屋ID");
}

// Asked separately by the caller, since neither adding nor renaming a category checks for a
// duplicate name.
Result<bool> CategoryNameTaken(SqliteDb& db, std::string_view name) {
    return ValueExists(db, kCategoryTable, "分類名", name);
}

Result<int32_t> AddCategoryRow(SqliteDb& db, std::string_view name) {
    // With a largest id of 7 and a largest DispCode of 4, the new category gets id 8 and place 5.
    // The id of a deleted last category can thus come back.
    Result<int32_t> id = GetMaxValue(db, kCategoryTable, "分類ID", AllRows());
    KEST_TRY(id);
    Result<int32_t> order = GetMaxValue(db, kCategoryTable, "DispCode", AllRows());
    KEST_TRY(order);
    KEST_TRY(db.Exec("INSERT INTO 分類リスト部屋 (分類ID, 分類名, DispCode) VALUES (?1, ?2, ?3)",
                     {DbValue(id.value() + 1), DbValue::TextOrNull(name), DbValue(order.value() + 1)}));
    return id.value() + 1;
}

Status RenameCategoryRow(SqliteDb& db, int32_t category, std::string_view name) {
    return SetFieldByKey(db, kCategoryTable, "分類ID", category, "分類名", DbValue::TextOrNull(name));
}

Status MoveCategoryRow(SqliteDb& db, int index, int count, int32_t category, MoveDirection direction) {
    return MoveInList(db, kCategoryTable, AllRows(), index, count, "分類ID", category, direction);
}

Status DeleteCategoryRows(SqliteDb& db, const std::vector<int32_t>& categories) {
    Result<platform::SqliteTransaction> transaction = platform::SqliteTransaction::Begin(db);
    KEST_TRY(transaction);
    for (auto it = categories.rbegin(); it != categories.rend(); ++it) {
        KEST_TRY(DeleteTableRows(db, kCategoryTable, OfCategory(*it)));
        // Members go with their category; otherwise a later category given the same id would
        // inherit them.
        KEST_TRY(DeleteTableRows(db, kMemberTable, OfCategory(*it)));
    }
    KEST_TRY(RenumberField(db, kCategoryTable, "DispCode", AllRows()));
    return transaction.value().Commit();
}

Result<std::vector<int32_t>> AddMemberRows(SqliteDb& db, int32_t category,
                                           const std::vector<int32_t>& rooms) {
    Result<platform::SqliteTransaction> transaction = platform::SqliteTransaction::Begin(db);
    KEST_TRY(transaction);
    // DispCode counts within the category but RecID across all of them. With maxima of 3 and 20,
    // two rooms get places 4 and 5 and records 21 and 22, returned in the order of the rooms.
    Result<int32_t> order = GetMaxValue(db, kMemberTable, "DispCode", OfCategory(category));
    KEST_TRY(order);
    Result<int32_t> record = GetMaxValue(db, kMemberTable, "RecID", AllRows());
    KEST_TRY(record);
    std::vector<int32_t> records;
    int32_t rec = record.value() + 1, disp = order.value() + 1;
    for (const int32_t room : rooms) {
        KEST_TRY(
            db.Exec("INSERT INTO 分類属性部屋 (RecID, DispCode, 分類ID, リストID) VALUES (?1, ?2, ?3, ?4)",
                    {DbValue(rec), DbValue(disp), DbValue(category), DbValue(room)}));
        records.push_back(rec++);
        ++disp;
    }
    KEST_TRY(transaction.value().Commit());
    return records;
}

Status DeleteMemberRows(SqliteDb& db, int32_t category, const std::vector<int32_t>& records) {
    Result<platform::SqliteTransaction> transaction = platform::SqliteTransaction::Begin(db);
    KEST_TRY(transaction);
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        KEST_TRY(DeleteTableRows(db, kMemberTable, {"RecID = ?1", {DbValue(*it)}}));
    // Rows are deleted by RecID alone, and category only picks the list to renumber, so the
    // records must all belong to it or another list keeps a gap.
    KEST_TRY(RenumberField(db, kMemberTable, "DispCode", OfCategory(category)));
    return transaction.value().Commit();
}

Status MoveMemberRow(SqliteDb& db, int index, int count, int32_t category, int32_t record,
                     MoveDirection direction) {
    return MoveInList(db, kMemberTable, OfCategory(category), index, count, "RecID", record, direction);
}

}  // namespace roomroster
