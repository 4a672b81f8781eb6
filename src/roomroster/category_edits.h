#pragma once
// The edits of the room categories and their member rooms, on the database alone: the dialog calls
// them and mirrors their effect in its lists. Positions are 0-based list indexes; DispCode is 1-based.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "platform/sqlite_db.h"
#include "roomroster/roster_tables.h"

namespace roomroster {

enum class MoveDirection { Up, Down };

// 分類名 holds at most this many bytes (CP932).
inline constexpr std::size_t kCategoryNameBytes = 50;

// The categories in DispCode order: 分類名 and 分類ID.
platform::Result<std::vector<ListEntry>> CategoryEntries(platform::SqliteDb& db);
// The members of a category in DispCode order: 部屋名 and RecID; a member whose room is gone is left out.
platform::Result<std::vector<ListEntry>> MemberEntries(platform::SqliteDb& db, int32_t category);
// Every room of the room list in DispCode order: 部屋名 and 部屋ID.
platform::Result<std::vector<ListEntry>> RoomEntries(platform::SqliteDb& db);

platform::Result<bool> CategoryNameTaken(platform::SqliteDb& db, std::string_view name);
// A new category at the end: id and order one above the largest. Its id.
platform::Result<int32_t> AddCategoryRow(platform::SqliteDb& db, std::string_view name);
platform::Status RenameCategoryRow(platform::SqliteDb& db, int32_t category, std::string_view name);
// The category at index (count entries in all) swaps places with its neighbour; the list is first
// numbered 1 to n in its present order when it is not.
platform::Status MoveCategoryRow(platform::SqliteDb& db, int index, int count, int32_t category,
                                 MoveDirection direction);
// The categories and their memberships go; the rest are numbered 1 to n.
platform::Status DeleteCategoryRows(platform::SqliteDb& db, const std::vector<int32_t>& categories);

// The rooms join the category at its end, with RecIDs above the table's largest; their RecIDs.
platform::Result<std::vector<int32_t>> AddMemberRows(platform::SqliteDb& db, int32_t category,
                                                     const std::vector<int32_t>& rooms);
// The memberships go; the category's remaining members are numbered 1 to k.
platform::Status DeleteMemberRows(platform::SqliteDb& db, int32_t category,
                                  const std::vector<int32_t>& records);
platform::Status MoveMemberRow(platform::SqliteDb& db, int index, int count, int32_t category, int32_t record,
                               MoveDirection direction);

}  // namespace roomroster
