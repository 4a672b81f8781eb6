/*
 * Checks text typed into a grid cell and writes it through the edit's Data1, showing a message
 * when a value is refused. StoreHeyaListCell picks the check by field name: the name, the wall
 * height and the position have rules of their own, and other fields go through StoreNumber. A
 * typed or dragged position ends in MoveToPosition, which renumbers the entries in between and
 * reads Data1 again, so after Moved a row index held by the caller may belong to another entry.
 */
#include "elements/rooms/heya_list_cells.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "platform/numbers.h"
#include "summary/db_field_helpers.h"

namespace rooms {

using platform::DbValue;
using platform::Status;

namespace {

// 50 bytes are the 25 full-width characters that the message for code 3 names, at two bytes each.
constexpr int16_t kMaxNameBytes = 50;
// The runtime's words for a value too large for its field.
constexpr const char* kOverflow = "オーバーフローしました。";

// The values are the codes ShowHeyaListInputError switches on; a value without a case there would
// refuse the cell without a message.
enum class InputError { NotNumber = 1, OutOfRange = 2, NameTooLong = 3, NameEmpty = 4 };

HeyaCellOutcome Refuse(InputError code, platform::Prompt& prompt) {
    ShowHeyaListInputError(static_cast<int>(code), prompt);
    return HeyaCellOutcome::Refused;
}

HeyaCellOutcome RefuseFailure(const platform::Error& error, platform::Prompt& prompt) {
    ShowHeyaDbError(error, prompt);
    return HeyaCellOutcome::Refused;
}

// Joins a write to its outcome: a failed write shows the error text and counts as Refused,
// whatever outcome was asked for.
HeyaCellOutcome Stored(Status s, HeyaCellOutcome outcome, platform::Prompt& prompt) {
    return s ? outcome : RefuseFailure(s.error(), prompt);
}

// The typed text as the integer its field holds; a refusal has been shown when there is none.
std::optional<int32_t> TypedInteger(std::string_view text, bool wide, platform::Prompt& prompt) {
    std::optional<double> number = TypedNumber(text);
    if (!number) {
        Refuse(InputError::NotNumber, prompt);
        return std::nullopt;
    }
    std::optional<int32_t> value;
    // The field's width decides what overflows: 40000 is refused for a 16-bit field but accepted
    // when wide is set.
    if (wide)
        value = platform::ToInt32(*number);
    else if (std::optional<int16_t> narrow = platform::ToInt16(*number))
        value = *narrow;
    if (!value) RefuseFailure({kOverflow}, prompt);
    return value;
}

HeyaCellOutcome StoreName(HeyaZokuseiEdit& edit, int row, std::string_view text, platform::Prompt& prompt) {
    if (!summary::FitsByteLength(text, kMaxNameBytes)) return Refuse(InputError::NameTooLong, prompt);
    if (text.empty()) return Refuse(InputError::NameEmpty, prompt);
    return Stored(edit.Data1().SetValue(row, "部屋名", DbValue(text)), HeyaCellOutcome::Renamed, prompt);
}

HeyaCellOutcome StoreWallHeight(HeyaZokuseiEdit& edit, int row, std::string_view text,
                                platform::Prompt& prompt) {
    std::optional<int32_t> height = TypedInteger(text, false, prompt);
    if (!height) return HeyaCellOutcome::Refused;
    // Zero and negative heights get the range message; a number too large for 16 bits has already
    // been refused as an overflow by TypedInteger.
    if (*height <= 0) return Refuse(InputError::OutOfRange, prompt);
    return Stored(edit.Data1().SetValue(row, "壁高", DbValue(*height)), HeyaCellOutcome::Stored, prompt);
}

// The entries between the old and the new place move by one towards the old place.
Status MoveDispCode(HeyaZokuseiEdit& edit, int row, int16_t from, int16_t to) {
    platform::SqliteDb& db = edit.HeyaDb();
    platform::Result<platform::SqliteTransaction> tx = platform::SqliteTransaction::Begin(db);
    if (!tx) return tx.error();
    // Moving from 2 to 5 shifts 3, 4 and 5 to 2, 3 and 4; moving from 5 to 2 shifts 2, 3 and 4 to
    // 3, 4 and 5. The moved entry's own position lies outside both ranges.
    Status s = from < to ? db.Exec(
                               "UPDATE Temp部屋リスト SET DispCode = DispCode - 1 "
                               "WHERE DispCode > ?1 AND DispCode <= ?2",
                               {DbValue(from), DbValue(to)})
                         : db.Exec(
                               "UPDATE Temp部屋リスト SET DispCode = DispCode + 1 "
                               "WHERE DispCode >= ?2 AND DispCode < ?1",
                               {DbValue(from), DbValue(to)});
    if (!s) return s;
    // After the shift a neighbour already holds the old position, so DispCode no longer singles
    // out the moved entry and its rowid is used.
    if (s = db.Exec("UPDATE Temp部屋リスト SET DispCode = ?1 WHERE rowid = ?2",
                    {DbValue(to), DbValue(edit.Data1().RowId(row))});
        !s)
        return s;
    if (s = tx.value().Commit(); !s) return s;
    // The positions were changed by SQL past the recordset, whose rows are sorted by DispCode, so
    // it has to be read again.
    return edit.RequeryData1();
}

// The entry of the row to the position, clamped to 1 .. the highest position of the list.
HeyaCellOutcome MoveToPosition(HeyaZokuseiEdit& edit, int row, int32_t position, platform::Prompt& prompt) {
    platform::Result<int16_t> highest = edit.HighestDispCode();
    if (!highest) return RefuseFailure(highest.error(), prompt);
    // With a highest position of 8, a typed 0 becomes 1 and 99 becomes 8. HighestDispCode gives at
    // least 1, which keeps the two bounds of clamp in order.
    const int16_t to = static_cast<int16_t>(std::clamp<int32_t>(position, 1, highest.value()));
    platform::Result<int32_t> old = summary::FieldToLong(edit.Data1().Value(row, "DispCode"));
    if (!old) return RefuseFailure(old.error(), prompt);
    // Nothing is written when the place stays the same, and Stored spares the caller from filling
    // the list box again.
    if (old.value() == to) return HeyaCellOutcome::Stored;
    std::optional<int16_t> from = platform::ToInt16(old.value());
    if (!from) return RefuseFailure({kOverflow}, prompt);
    return Stored(MoveDispCode(edit, row, *from, to), HeyaCellOutcome::Moved, prompt);
}

HeyaCellOutcome StoreDispCode(HeyaZokuseiEdit& edit, int row, std::string_view text,
                              platform::Prompt& prompt) {
    std::optional<int32_t> typed = TypedInteger(text, false, prompt);
    if (!typed) return HeyaCellOutcome::Refused;
    return MoveToPosition(edit, row, *typed, prompt);
}

// The other number fields: an empty cell is Null; 描画色 holds 32 bits, the rest 16.
HeyaCellOutcome StoreNumber(HeyaZokuseiEdit& edit, int row, std::string_view field, std::string_view text,
                            platform::Prompt& prompt) {
    DbValue value;
    // Blanks alone count as an empty cell, and value then stays Null.
    if (text.find_first_not_of(' ') != std::string_view::npos) {
        std::optional<int32_t> number = TypedInteger(text, field == "描画色", prompt);
        if (!number) return HeyaCellOutcome::Refused;
        value = DbValue(*number);
    }
    return Stored(edit.Data1().SetValue(row, field, value), HeyaCellOutcome::Stored, prompt);
}

}  // namespace

// Checks the whole text against the accepted form before converting it, because from_chars stops
// at the first character it cannot use and would read "12abc" as 12. "1.5", ".5", "5." and "-2e3"
// pass; "", "-", "." and "1e" give none.
std::optional<double> TypedNumber(std::string_view text) {
    std::size_t begin = text.find_first_not_of(' ');
    std::size_t end = text.find_last_not_of(' ');
    if (begin == std::string_view::npos) return std::nullopt;
    std::string_view t = text.substr(begin, end - begin + 1);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t mark = ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++exponentDigits;
        if (exponentDigits == 0 || mark == t.size()) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    // from_chars takes a leading minus but no plus; with the plus left in, "+5" would leave value
    // at 0.
    if (t.front() == '+') t.remove_prefix(1);
    double value = 0;
    std::from_chars(t.data(), t.data() + t.size(), value);
    return value;
}

HeyaCellOutcome StoreHeyaListCell(HeyaZokuseiEdit& edit, int row, std::string_view field,
                                  std::string_view text, platform::Prompt& prompt) {
    // A row outside Data1 is refused without a message.
    if (row < 0 || row >= edit.Data1().RowCount()) return HeyaCellOutcome::Refused;
    if (field == "部屋名") return StoreName(edit, row, text, prompt);
    if (field == "壁高") return StoreWallHeight(edit, row, text, prompt);
    if (field == "DispCode") return StoreDispCode(edit, row, text, prompt);
    // Any field not named above is treated as a number, so a new text field needs its own branch
    // before this line.
    return StoreNumber(edit, row, field, text, prompt);
}

HeyaCellOutcome DropHeyaListRow(HeyaZokuseiEdit& edit, int row, int targetRow, platform::Prompt& prompt) {
    // The target's position is read before anything moves: a row dropped on the entry at position
    // 2 is handled as if 2 had been typed into it.
    platform::Result<int32_t> target = summary::FieldToLong(edit.Data1().Value(targetRow, "DispCode"));
    if (!target) return RefuseFailure(target.error(), prompt);
    return MoveToPosition(edit, row, target.value(), prompt);
}

}  // namespace rooms
