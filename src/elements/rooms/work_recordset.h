#pragma once
// An editable view of a work table: its rows read in one order, each known by its rowid (work tables
// have no keys), written back field by field. The dialog's grids, lists and combos show these rows.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "platform/sqlite_db.h"

namespace rooms {

class WorkRecordset {
  public:
    // fields: the columns shown, all of the table when empty; orderBy: a column of the table or empty
    // for the table's own order.
    WorkRecordset(platform::SqliteDb& db, std::string table, std::vector<std::string> fields,
                  std::string orderBy);

    // Reads the rows afresh.
    platform::Status Requery();

    const std::string& Table() const { return table_; }
    const std::vector<std::string>& Fields() const { return fields_; }
    int FieldIndex(std::string_view field) const;  // -1 when not shown

    int RowCount() const { return static_cast<int>(rows_.size()); }
    int64_t RowId(int row) const { return rows_.at(static_cast<std::size_t>(row)).rowId; }
    const platform::DbValue& Value(int row, int field) const;
    const platform::DbValue& Value(int row, std::string_view field) const;
    // Writes one field of one row and keeps the row as read otherwise.
    platform::Status SetValue(int row, std::string_view field, const platform::DbValue& value);

    // The first row (in this order) whose field equals the value, or whose rowid is given; -1 when none.
    int FindRow(std::string_view field, const platform::DbValue& value) const;
    int FindRowId(int64_t rowId) const;

  private:
    struct Row {
        int64_t rowId = 0;
        std::vector<platform::DbValue> values;
    };

    platform::SqliteDb& db_;
    std::string table_;
    std::vector<std::string> fields_;
    std::string orderBy_;
    std::vector<Row> rows_;
};

}  // namespace rooms
