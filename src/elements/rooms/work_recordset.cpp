/*
 * Holds the rows of one table in memory and writes single fields back through to the database.
 * Requery fills the rows and must run before values can be read or searched; the lookups
 * afterwards work on the memory copy alone. SetValue changes the database first and the copy
 * second, with the rowid linking the two.
 */
#include "elements/rooms/work_recordset.h"

#include <algorithm>

#include "platform/check.h"

namespace rooms {

using platform::DbValue;
using platform::Result;
using platform::Status;

// Nothing is read here. The database is kept by reference and must outlive this object.
WorkRecordset::WorkRecordset(platform::SqliteDb& db, std::string table, std::vector<std::string> fields,
                             std::string orderBy)
    : db_(db), table_(std::move(table)), fields_(std::move(fields)), orderBy_(std::move(orderBy)) {}

Status WorkRecordset::Requery() {
    // An empty list is filled once, by the first Requery; until then FieldIndex finds nothing, and
    // later calls keep the same columns.
    if (fields_.empty()) {
        Result<std::vector<platform::SqliteColumn>> columns = db_.Columns(table_);
        if (!columns) return columns.error();
        for (const platform::SqliteColumn& c : columns.value()) fields_.push_back(c.name);
    }
    std::string sql = "SELECT rowid";
    for (const std::string& f : fields_) sql += ", " + platform::QuoteIdentifier(f);
    sql += " FROM " + platform::QuoteIdentifier(table_) + " ORDER BY ";
    if (!orderBy_.empty()) sql += platform::QuoteIdentifier(orderBy_) + ", ";
    // The rowid as last sort key gives rows with equal orderBy values a fixed order.
    sql += "rowid";
    Result<platform::SqliteStatement> s = db_.Prepare(sql);
    if (!s) return s.error();
    std::vector<Row> rows;
    for (;;) {
        Result<bool> more = s.value().Step();
        if (!more) return more.error();
        if (!more.value()) break;
        Row row;
        row.rowId = s.value().Column(0).Integer();
        // Column 0 of the result is the rowid, so field i is found in column i + 1.
        for (int i = 0; i < static_cast<int>(fields_.size()); ++i)
            row.values.push_back(s.value().Column(i + 1));
        rows.push_back(std::move(row));
    }
    // The rows are replaced only after all were read, so a failed step leaves the former rows in
    // place. References obtained from Value do not survive this.
    rows_ = std::move(rows);
    return {};
}

int WorkRecordset::FieldIndex(std::string_view field) const {
    auto it = std::find(fields_.begin(), fields_.end(), field);
    return it == fields_.end() ? -1 : static_cast<int>(it - fields_.begin());
}

const DbValue& WorkRecordset::Value(int row, int field) const {
    return rows_.at(static_cast<std::size_t>(row)).values.at(static_cast<std::size_t>(field));
}

const DbValue& WorkRecordset::Value(int row, std::string_view field) const {
    int index = FieldIndex(field);
    KEST_CHECK_MSG(index >= 0, std::string(field));
    return Value(row, index);
}

Status WorkRecordset::SetValue(int row, std::string_view field, const DbValue& value) {
    int index = FieldIndex(field);
    KEST_CHECK_MSG(index >= 0, std::string(field));
    // The row is looked up before the update, so a row number out of range throws while the
    // database is still untouched.
    Row& r = rows_.at(static_cast<std::size_t>(row));
    Status s = db_.Exec("UPDATE " + platform::QuoteIdentifier(table_) + " SET " +
                            platform::QuoteIdentifier(field) + " = ?1 WHERE rowid = ?2",
                        {value, DbValue(r.rowId)});
    if (!s) return s;
    // The row keeps its position even when the orderBy field was changed; only Requery sorts
    // again.
    r.values[static_cast<std::size_t>(index)] = value;
    return {};
}

int WorkRecordset::FindRow(std::string_view field, const DbValue& value) const {
    int index = FieldIndex(field);
    KEST_CHECK_MSG(index >= 0, std::string(field));
    // The scan follows the order of the rows as read, so among duplicates the first one shown is
    // found.
    for (int row = 0; row < RowCount(); ++row)
        if (Value(row, index) == value) return row;
    return -1;
}

int WorkRecordset::FindRowId(int64_t rowId) const {
    for (int row = 0; row < RowCount(); ++row)
        if (rows_[static_cast<std::size_t>(row)].rowId == rowId) return row;
    return -1;
}

}  // namespace rooms
