/*
 * Builds the tool's SQL and runs it on the open database. Identifiers are quoted into the text
 * while values are bound through Prepared, which the functions taking a condition share. Reads
 * step through a statement and turn its columns into plain values; writes return a status.
 * RenumberField opens its own transaction, whereas the copy, append and delete functions leave
 * grouping to the caller, as the session's backup and restore do.
 */
#include "roomroster/roster_tables.h"

#include <utility>

namespace roomroster {
namespace {

using platform::DbValue;
using platform::QuoteIdentifier;
using platform::Result;
using platform::SqliteDb;
using platform::Status;

std::string Where(const Condition& condition) {
    return condition.text.empty() ? std::string() : " WHERE " + condition.text;
}

// SQLite numbers parameters from 1, so values[0] fills ?1 and values[1] fills ?2. The condition
// text must number its placeholders in the order of its values.
Result<platform::SqliteStatement> Prepared(SqliteDb& db, const std::string& sql,
                                           const std::vector<DbValue>& values) {
    Result<platform::SqliteStatement> statement = db.Prepare(sql);
    if (!statement) return statement;
    for (std::size_t i = 0; i < values.size(); ++i)
        statement.value().Bind(static_cast<int>(i + 1), values[i]);
    return statement;
}

Status RunPrepared(SqliteDb& db, const std::string& sql, const std::vector<DbValue>& values) {
    Result<platform::SqliteStatement> statement = Prepared(db, sql, values);
    KEST_TRY(statement);
    return statement.value().Run();
}

}  // namespace

Status CopyTableInto(SqliteDb& db, std::string_view table, std::string_view newTable) {
    return db.Exec("CREATE TABLE " + QuoteIdentifier(newTable) + " AS SELECT * FROM " +
                   QuoteIdentifier(table));
}

// Columns are matched by position, not by name, so source and target need the same columns in the
// same order. A copy made by CopyTableInto meets this.
Status AppendTableRows(SqliteDb& db, std::string_view source, std::string_view target) {
    return db.Exec("INSERT INTO " + QuoteIdentifier(target) + " SELECT * FROM " + QuoteIdentifier(source));
}

Status DeleteTableRows(SqliteDb& db, std::string_view table, const Condition& condition) {
    return RunPrepared(db, "DELETE FROM " + QuoteIdentifier(table) + Where(condition), condition.values);
}

// A drop that reports success is confirmed by looking the table up again. After a failed drop the
// answer is false even if emptying the table worked, so callers must not take the name as free.
bool DropTable(SqliteDb& db, std::string_view table) {
    if (db.DropTable(table)) return !TableExists(db, table);
    platform::Discard(DeleteTableRows(db, table, AllRows()),
                      "a table that stays is emptied as far as it can be");
    return false;
}

// The comparison in sqlite_master is by exact bytes, although SQLite itself treats table names as
// equal regardless of ASCII case. A query that fails also answers false, so false does not prove
// that the table is absent.
bool TableExists(SqliteDb& db, std::string_view table) {
    Result<platform::SqliteStatement> statement =
        Prepared(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1", {DbValue(table)});
    if (!statement) return false;
    const Result<bool> row = statement.value().Step();
    return row.ok() && row.value();
}

Result<bool> ValueExists(SqliteDb& db, std::string_view table, std::string_view field,
                         std::string_view value) {
    // LIMIT 1 ends the search at the first match; the row's content is not needed, only whether a
    // step yields one.
    Result<platform::SqliteStatement> statement = Prepared(
        db, "SELECT 1 FROM " + QuoteIdentifier(table) + " WHERE " + QuoteIdentifier(field) + " = ?1 LIMIT 1",
        {DbValue(value)});
    KEST_TRY(statement);
    return statement.value().Step();
}

Result<int32_t> GetMaxValue(SqliteDb& db, std::string_view table, std::string_view field,
                            const Condition& condition) {
    Result<platform::SqliteStatement> statement = Prepared(
        db, "SELECT MAX(" + QuoteIdentifier(field) + ") FROM " + QuoteIdentifier(table) + Where(condition),
        condition.values);
    KEST_TRY(statement);
    platform::SqliteStatement& s = statement.value();
    Result<bool> row = s.Step();
    KEST_TRY(row);
    // MAX over no rows still yields one row, holding NULL, and the fallback turns that into 0. A
    // caller adding 1 for the next number thus starts at 1.
    const int32_t value = row.value() ? s.Int32Or(0, 0) : 0;
    KEST_TRY(s.ReadStatus());
    return value;
}

// Closes gaps and resolves duplicates without changing the visible order. Rows with 2, 5, 5 become
// 1, 2, 3, the two fives keeping their rowid order. NULL sorts first in SQLite, so rows without a
// number come to the front.
Status RenumberField(SqliteDb& db, std::string_view table, std::string_view field,
                     const Condition& condition) {
    // The row order is collected completely before the first update, because changing the field
    // the query sorts by while still reading could disturb the walk. The inner block ends the
    // reading statement before the transaction begins.
    std::vector<int64_t> rows;
    {
        Result<platform::SqliteStatement> statement =
            Prepared(db,
                     "SELECT rowid FROM " + QuoteIdentifier(table) + Where(condition) + " ORDER BY " +
                         QuoteIdentifier(field) + ", rowid",
                     condition.values);
        KEST_TRY(statement);
        for (;;) {
            Result<bool> row = statement.value().Step();
            KEST_TRY(row);
            if (!row.value()) break;
            rows.push_back(statement.value().Column(0).Integer());
        }
    }
    Result<platform::SqliteTransaction> transaction = platform::SqliteTransaction::Begin(db);
    KEST_TRY(transaction);
    const std::string update =
        "UPDATE " + QuoteIdentifier(table) + " SET " + QuoteIdentifier(field) + " = ?1 WHERE rowid = ?2";
    // All numbers are committed together; an update that fails returns before the commit, so a
    // half-numbered list is not committed.
    for (std::size_t i = 0; i < rows.size(); ++i)
        KEST_TRY(db.Exec(update, {DbValue(static_cast<int64_t>(i + 1)), DbValue(rows[i])}));
    return transaction.value().Commit();
}

// Decides from four aggregates instead of reading the rows. For whole numbers, n different values
// with minimum 1 and maximum n must be 1 to n. The values 1, 2, 2 fail because only two are
// distinct, and 1, 2, 4 fail because the maximum is not 3. A NULL counts as a row but not as a
// distinct value, so it fails too. No rows count as numbered.
Result<bool> IsNumberedFromOne(SqliteDb& db, std::string_view table, std::string_view field,
                               const Condition& condition) {
    const std::string f = QuoteIdentifier(field);
    Result<platform::SqliteStatement> statement =
        Prepared(db,
                 "SELECT COUNT(*), COUNT(DISTINCT " + f + "), MIN(" + f + "), MAX(" + f + ") FROM " +
                     QuoteIdentifier(table) + Where(condition),
                 condition.values);
    KEST_TRY(statement);
    platform::SqliteStatement& s = statement.value();
    Result<bool> row = s.Step();
    KEST_TRY(row);
    const int64_t count = s.Column(0).Integer();
    if (count == 0) return true;
    const DbValue distinct = s.Column(1), low = s.Column(2), high = s.Column(3);
    return distinct.IsInteger() && distinct.Integer() == count && low.IsInteger() && low.Integer() == 1 &&
           high.IsInteger() && high.Integer() == count;
}

// The inner query picks the lowest rowid with the key, so duplicates of the key stay untouched.
// When it finds none it gives NULL, which equals no rowid, and the update succeeds without
// changing a row.
Status SetFieldByKey(SqliteDb& db, std::string_view table, std::string_view keyField, int32_t key,
                     std::string_view field, const DbValue& value) {
    const std::string t = QuoteIdentifier(table);
    return db.Exec("UPDATE " + t + " SET " + QuoteIdentifier(field) +
                       " = ?1 WHERE rowid = (SELECT rowid FROM " + t + " WHERE " + QuoteIdentifier(keyField) +
                       " = ?2 ORDER BY rowid LIMIT 1)",
                   {value, DbValue(key)});
}

Result<std::vector<ListEntry>> QueryEntries(SqliteDb& db, std::string_view sql,
                                            const std::vector<DbValue>& values, std::string_view textField,
                                            std::string_view idField) {
    Result<platform::SqliteStatement> statement = Prepared(db, std::string(sql), values);
    KEST_TRY(statement);
    platform::SqliteStatement& s = statement.value();
    const int text = s.ColumnIndex(textField), id = s.ColumnIndex(idField);
    // Checked before the first step, so a misspelt field is an error even when the query has no
    // rows. When both are missing, the text field is the one named.
    if (text < 0 || id < 0)
        return platform::Error("the query gives no field " + std::string(text < 0 ? textField : idField));
    std::vector<ListEntry> entries;
    for (;;) {
        Result<bool> row = s.Step();
        KEST_TRY(row);
        if (!row.value()) break;
        entries.push_back({s.TextOrEmpty(text), s.Int32Or(id, 0)});
    }
    // Asked once after all rows are read; a bad status discards the whole list, so callers do not
    // get a partly valid one.
    KEST_TRY(s.ReadStatus());
    return entries;
}

}  // namespace roomroster
