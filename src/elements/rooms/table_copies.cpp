/*
 * Copies and compares whole tables by composing SQL from the column lists that the database itself
 * reports at run time. Each public routine first has ColumnsOf fetch the columns of a table, so a
 * missing table ends in an error before any statement has changed the data. The schema part of a
 * name lets the two sides of a copy lie in different attached databases on the one connection.
 */
#include "elements/rooms/table_copies.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace rooms {

using platform::Error;
using platform::QuoteIdentifier;
using platform::Result;
using platform::SqliteColumn;
using platform::Status;

namespace {

std::string Qualified(TableName t) {
    return QuoteIdentifier(t.schema) + "." + QuoteIdentifier(t.table);
}

// Field names compare as the database compares them: ASCII letters without regard to case.
bool SameFieldName(std::string_view a, std::string_view b) {
    // The size test comes first because std::equal with three iterators would read past the end of
    // a shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string FieldList(const std::vector<SqliteColumn>& columns) {
    std::string list;
    for (const SqliteColumn& c : columns) list += (list.empty() ? "" : ", ") + QuoteIdentifier(c.name);
    return list;
}

Result<std::vector<SqliteColumn>> ColumnsOf(platform::SqliteDb& db, TableName t) {
    Result<bool> exists = db.TableExists(t.table, t.schema);
    if (!exists) return exists.error();
    // A missing table gets its own error here, so the callers need not depend on what Columns
    // gives for it.
    if (!exists.value()) return Error{"no table " + std::string(t.table)};
    return db.Columns(t.table, t.schema);
}

}  // namespace

Status CopyTable(platform::SqliteDb& db, TableName from, TableName to) {
    Result<std::vector<SqliteColumn>> columns = ColumnsOf(db, from);
    if (!columns) return columns.error();
    std::string create = "CREATE TABLE " + Qualified(to) + " (";
    bool first = true;
    for (const SqliteColumn& c : columns.value()) {
        create += (first ? "" : ", ") + QuoteIdentifier(c.name);
        // The declared type goes into the statement unquoted, so only one that passes
        // IsPlainTypeName is added; another column is created without a type.
        if (platform::IsPlainTypeName(c.declaredType)) create += " " + c.declaredType;
        first = false;
    }
    create += ")";
    if (Status s = db.Exec(create); !s) return s;
    std::string fields = FieldList(columns.value());
    // The new table numbers its rows as they arrive, so reading by rowid keeps the order: source
    // rows 3, 7 and 9 become 1, 2 and 3.
    return db.Exec("INSERT INTO " + Qualified(to) + " (" + fields + ") SELECT " + fields + " FROM " +
                   Qualified(from) + " ORDER BY rowid");
}

Status RefillTable(platform::SqliteDb& db, TableName from, TableName to) {
    Result<std::vector<SqliteColumn>> columns = ColumnsOf(db, to);
    if (!columns) return columns.error();
    // The list comes from the target, so additional fields of the source are left behind.
    std::string fields = FieldList(columns.value());
    if (Status s = db.Exec("DELETE FROM " + Qualified(to)); !s) return s;
    return db.Exec("INSERT INTO " + Qualified(to) + " (" + fields + ") SELECT " + fields + " FROM " +
                   Qualified(from) + " ORDER BY rowid");
}

Status CheckTableFields(platform::SqliteDb& db, TableName from, TableName like) {
    Result<std::vector<SqliteColumn>> have = ColumnsOf(db, from);
    if (!have) return have.error();
    Result<std::vector<SqliteColumn>> want = ColumnsOf(db, like);
    if (!want) return want.error();
    // The test runs one way: fields A and B wanted, a, b and C present, passes. Types are not
    // compared.
    for (const SqliteColumn& w : want.value()) {
        bool found = std::any_of(have.value().begin(), have.value().end(),
                                 [&](const SqliteColumn& h) { return SameFieldName(h.name, w.name); });
        if (!found) return Error{std::string(from.table) + ": no field " + w.name};
    }
    return {};
}

}  // namespace rooms
