#pragma once
// The table functions of the room category tool over the engine database. Table and field names are
// the tool's own and enter SQL quoted; a condition is the tool's own text whose values are bound, so
// that no name a user typed is ever part of a statement.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "platform/sqlite_db.h"

namespace roomroster {

// A WHERE clause of our own ("分類ID = ?1") and the values it binds; empty text: every row.
struct Condition {
    std::string text;
    std::vector<platform::DbValue> values;
};

inline Condition AllRows() {
    return {};
}

// CREATE TABLE newTable AS SELECT * FROM table.
platform::Status CopyTableInto(platform::SqliteDb& db, std::string_view table, std::string_view newTable);
// Every row of source into target, column for column.
platform::Status AppendTableRows(platform::SqliteDb& db, std::string_view source, std::string_view target);
platform::Status DeleteTableRows(platform::SqliteDb& db, std::string_view table, const Condition& condition);
// Drops the table; when that fails its rows are deleted instead and the answer is false.
bool DropTable(platform::SqliteDb& db, std::string_view table);
// A table of exactly this name (in case too).
bool TableExists(platform::SqliteDb& db, std::string_view table);
// Some row holds value in field, as the database compares texts.
platform::Result<bool> ValueExists(platform::SqliteDb& db, std::string_view table, std::string_view field,
                                   std::string_view value);
// The largest value of field over the rows of the condition; 0 when none.
platform::Result<int32_t> GetMaxValue(platform::SqliteDb& db, std::string_view table, std::string_view field,
                                      const Condition& condition);
// Writes 1, 2, 3... into field over the rows of the condition, in their present order of field.
platform::Status RenumberField(platform::SqliteDb& db, std::string_view table, std::string_view field,
                               const Condition& condition);
// True when the rows of the condition hold 1 to n in field, in some order.
platform::Result<bool> IsNumberedFromOne(platform::SqliteDb& db, std::string_view table,
                                         std::string_view field, const Condition& condition);
// In the first row whose keyField is key, writes value into field; no such row, no change.
platform::Status SetFieldByKey(platform::SqliteDb& db, std::string_view table, std::string_view keyField,
                               int32_t key, std::string_view field, const platform::DbValue& value);

// One entry of a list filled from a query: its text and its id.
struct ListEntry {
    std::string text;
    int32_t id = 0;
    bool operator==(const ListEntry&) const = default;
};

// The rows of a query of our own, as (text field, id field) entries in query order.
platform::Result<std::vector<ListEntry>> QueryEntries(platform::SqliteDb& db, std::string_view sql,
                                                      const std::vector<platform::DbValue>& values,
                                                      std::string_view textField, std::string_view idField);

}  // namespace roomroster
