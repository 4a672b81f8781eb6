/*
 * Converts database values to texts and 32-bit integers, measures texts in CP932 and writes a
 * plan's default sheets into the engine's lists. The conversions branch on the type of the value
 * itself, since SQLite lets it vary from row to row within a column. For the default sheets,
 * ApplyPlanDefaultSheets reshapes the plan's table and passes it to the header's
 * ApplyDefaultSheetTable, which calls ApplyDefaultSheetEntry for each entry inside one
 * transaction.
 */
#include "summary/db_field_helpers.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "platform/number_text.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"

namespace summary {

using platform::DbValue;
using platform::Error;
using platform::Result;
using platform::Status;

namespace {

std::string NumberText(double v) {
    std::string text = platform::GeneralText(v, 15);
    // Only an exponent letter can change, as in 1E+20. The cast to unsigned char is needed because
    // toupper is undefined for negative char values.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A number written in a text, blanks around it allowed; empty when the text holds none.
std::optional<double> NumberIn(const std::string& text) {
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return std::nullopt;
    size_t used = 0;
    const std::optional<double> v = platform::LeadingNumber(std::string_view(text).substr(start), used);
    // used counts from start, not from the beginning of the text. " 12 " passes, "12 mm" does not.
    if (!v || text.find_first_not_of(' ', start + used) != std::string::npos) return std::nullopt;
    return v;
}

}  // namespace

std::string FieldToString(const DbValue& value) {
    if (value.IsNull()) return {};
    if (value.IsInteger()) return std::to_string(value.Integer());
    if (value.IsReal()) return NumberText(value.Real());
    return value.Text();
}

std::string FieldToText(const DbValue& value) {
    return FieldToString(value);
}

Result<int32_t> FieldToLong(const DbValue& value) {
    if (value.IsNull()) return 0;
    if (value.IsInteger()) {
        int64_t v = value.Integer();
        // Compared while still 64 bits wide; narrowed first, 2147483648 would wrap to a negative
        // number and pass.
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            return Error{"FieldToLong: " + std::to_string(v) + " is out of range"};
        return static_cast<int32_t>(v);
    }
    // Only reals and texts get this far. A text that is empty or blank is an error, unlike Null,
    // which gives 0.
    std::optional<double> number =
        value.IsReal() ? std::optional<double>(value.Real()) : NumberIn(value.Text());
    if (!number) return Error{"FieldToLong: \"" + value.Text() + "\" is not a number"};
    std::optional<int32_t> v = platform::ToInt32(*number);
    if (!v) return Error{"FieldToLong: " + NumberText(*number) + " is out of range"};
    return *v;
}

bool FitsByteLength(std::string_view text, int16_t maximum) {
    // Signed 64-bit comparison, so a negative maximum refuses even the empty text instead of
    // turning into a huge unsigned limit.
    return static_cast<int64_t>(platform::Cp932Length(text)) <= maximum;
}

namespace {

// The rowid and the text of the first row that a lookup finds; empty when none.
Result<std::optional<std::pair<int64_t, std::string>>> FirstRow(platform::SqliteDb& db, const char* sql,
                                                                int16_t id) {
    Result<platform::SqliteStatement> s = db.Prepare(sql);
    if (!s) return s.error();
    s.value().Bind(1, DbValue(id));
    Result<bool> row = s.value().Step();
    if (!row) return row.error();
    if (!row.value()) return std::optional<std::pair<int64_t, std::string>>();
    // The rowid goes along so that ApplyRoomDefault updates the very row whose name it compared,
    // even if several rows share the ID.
    return std::optional(std::pair(s.value().Column(0).Integer(), FieldToString(s.value().Column(1))));
}

Status ApplyRoomDefault(platform::SqliteDb& db, int16_t roomId, int16_t sheetId, std::string_view roomName,
                        std::string_view sheetName) {
    auto room =
        FirstRow(db, "SELECT rowid, 部屋名 FROM 部屋リスト WHERE 部屋ID = ?1 ORDER BY rowid LIMIT 1", roomId);
    if (!room) return room.error();
    // An ID may since have passed to another room, so the name decides. A mismatch returns
    // success, which lets the remaining entries go on.
    if (!room.value() || room.value()->second != roomName) return {};
    auto sheet = FirstRow(
        db, "SELECT rowid, シート名 FROM 部屋マスタ WHERE シートID = ?1 ORDER BY rowid LIMIT 1", sheetId);
    if (!sheet) return sheet.error();
    if (!sheet.value() || sheet.value()->second != sheetName) return {};
    return db.Exec("UPDATE 部屋リスト SET デフォルト = ?1 WHERE rowid = ?2",
                   {DbValue(sheetId), DbValue(room.value()->first)});
}

}  // namespace

Status ApplyDefaultSheetEntry(platform::SqliteDb& db, int16_t entryType, int16_t itemId, int16_t sheetId,
                              std::string_view itemName, std::string_view sheetName) {
    // Entry types: 2 room (checked by name), 4 fixture and 5 other item (by id alone); others are ignored.
    if (entryType == 2) return ApplyRoomDefault(db, itemId, sheetId, itemName, sheetName);
    // Without a matching row the subquery yields Null, which equals no rowid, so the update
    // changes nothing and still succeeds.
    if (entryType == 4)
        return db.Exec(
            "UPDATE 備品リスト SET デフォルト = ?1 WHERE rowid = "
            "(SELECT rowid FROM 備品リスト WHERE 備品ID = ?2 ORDER BY rowid LIMIT 1)",
            {DbValue(sheetId), DbValue(itemId)});
    if (entryType == 5)
        return db.Exec(
            "UPDATE その他リスト SET デフォルト = ?1 WHERE rowid = "
            "(SELECT rowid FROM その他リスト WHERE 項目ID = ?2 ORDER BY rowid LIMIT 1)",
            {DbValue(sheetId), DbValue(itemId)});
    return {};
}

Status ApplyPlanDefaultSheets(const std::filesystem::path& engineDbPath,
                              const std::vector<model::DefaultSheetEntry>& table) {
    // The header's template reads its entries by these member names. The two texts are views into
    // table, so table must stay unchanged until the call below returns.
    struct Entry {
        int16_t EntryType;
        int16_t ItemId;
        int16_t SheetId;
        std::string_view ItemName;
        std::string_view SheetName;
    };
    std::vector<Entry> entries;
    entries.reserve(table.size());
    for (const model::DefaultSheetEntry& e : table)
        entries.push_back({e.EntryType, e.Id, e.SheetID, e.Name, e.SheetName});
    return ApplyDefaultSheetTable(engineDbPath, entries);
}

}  // namespace summary
