#pragma once
// Whole-table copies between the engine database, its work tables and attached set files: a copy
// keeps the fields and their declared types but no keys, indexes or checks, as a scratch or carrier
// table should; a refill replaces every row of a table by those of another holding its fields.
#include <string_view>

#include "platform/result.h"
#include "platform/sqlite_db.h"

namespace rooms {

struct TableName {
    std::string_view schema = "main";
    std::string_view table;
};

// Creates `to` with the fields of `from` and copies every row into it.
platform::Status CopyTable(platform::SqliteDb& db, TableName from, TableName to);

// Deletes every row of `to`, then inserts every row of `from`, field by field by name (the fields of
// `to` must all be in `from`). Run it inside the caller's transaction to keep both steps together.
platform::Status RefillTable(platform::SqliteDb& db, TableName from, TableName to);

// An error when `from` lacks a table or one of the fields of `like`.
platform::Status CheckTableFields(platform::SqliteDb& db, TableName from, TableName like);

}  // namespace rooms
