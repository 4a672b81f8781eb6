/*
 * Reads the room palette's contents from the main connection of the engine database.
 * LoadRoomCategories works out captions and enabled states for the ribbons, and FillRoomList lists
 * the entries of one category or of all. Any failure to connect, prepare or step is returned to
 * the caller as an error in place of a partial result.
 */
#include "elements/rooms/room_palette_data.h"

#include <charconv>

namespace rooms {

using platform::DbValue;
using platform::Error;
using platform::Result;
using platform::SqliteLease;

namespace {

// The statement comes from the connection's cache as a lease, which the caller holds while
// stepping through the rows.
Result<SqliteLease> Query(summary::EngineDatabase& db, std::string_view sql) {
    Result<platform::SqliteDb*> conn = summary::MainConnectionOf(db);
    if (!conn) return conn.error();
    return conn.value()->Cached(sql);
}

// The category id k of a ribbon, when the value names one of the palette's places.
std::optional<int> PlaceOf(const DbValue& id) {
    // Ids count from 1 and places from 0, so id 1 gives place 0. An id of 0, one above the count
    // or a value that is not an integer gives none, and its row is skipped.
    if (!id.IsInteger() || id.Integer() < 1 || id.Integer() > kPaletteCategoryCount) return std::nullopt;
    return static_cast<int>(id.Integer()) - 1;
}

}  // namespace

Result<RoomCategories> LoadRoomCategories(summary::EngineDatabase& db) {
    RoomCategories out;
    {
        // The block ends this lease before the second query starts.
        Result<SqliteLease> s =
            Query(db, "SELECT 分類ID, 分類名 FROM 分類リスト部屋 ORDER BY DispCode, rowid");
        if (!s) return s.error();
        for (;;) {
            Result<bool> row = s.value()->Step();
            if (!row) return row.error();
            if (!row.value()) break;
            std::optional<int> place = PlaceOf(s.value()->Column(0));
            // The first record of an id in display order names its ribbon.
            if (place && !out.captions[*place]) out.captions[*place] = s.value()->TextOrEmpty(1);
        }
    }
    // Grouping yields one row per category in use, however many rooms it has.
    Result<SqliteLease> s = Query(db, "SELECT 分類ID FROM 部屋リスト GROUP BY 分類ID");
    if (!s) return s.error();
    for (;;) {
        Result<bool> row = s.value()->Step();
        if (!row) return row.error();
        if (!row.value()) break;
        if (std::optional<int> place = PlaceOf(s.value()->Column(0))) out.enabled[*place] = true;
    }
    return out;
}

Result<std::vector<RoomListItem>> FillRoomList(summary::EngineDatabase& db, std::string_view category) {
    bool all = category.empty() || category == "0";
    int64_t id = 0;
    if (!all) {
        // The whole text must be a number: "12" gives 12, while "3a" stops at the letter and is
        // refused.
        auto [end, ec] = std::from_chars(category.data(), category.data() + category.size(), id);
        if (ec != std::errc() || end != category.data() + category.size())
            return Error{"no category id: " + std::string(category)};
    }
    Result<SqliteLease> s =
        all ? Query(db, "SELECT 部屋名, 部屋ID FROM 部屋リスト ORDER BY DispCode, rowid")
            : Query(db, "SELECT 部屋名, 部屋ID FROM 部屋リスト WHERE 分類ID = ?1 ORDER BY DispCode, rowid");
    if (!s) return s.error();
    // Only the filtered query has the ?1 parameter, so nothing is bound when every entry is
    // listed.
    if (!all) s.value()->Bind(1, DbValue(id));
    std::vector<RoomListItem> items;
    for (;;) {
        Result<bool> row = s.value()->Step();
        if (!row) return row.error();
        if (!row.value()) break;
        items.push_back({s.value()->TextOrEmpty(0), s.value()->Int16(1)});
    }
    // Checked once after the loop, so a problem met while reading columns fails the whole list.
    if (platform::Status read = s.value()->ReadStatus(); !read) return read.error();
    return items;
}

}  // namespace rooms
