#pragma once
// What the room palette reads from the engine database: the captions and states of its twelve
// category ribbons, and the room-list entries of a category. It only reads.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "elements/rooms/room_tables.h"
#include "platform/result.h"
#include "summary/engine_db.h"

namespace rooms {

struct RoomCategories {
    // Ribbon k stands for category id k + 1. A ribbon whose id has no category record gets no caption
    // (it keeps what it showed before); one that has gets the record's name, Null as "".
    std::array<std::optional<std::string>, kPaletteCategoryCount> captions;
    // Enabled exactly when some room-list entry belongs to the category.
    std::array<bool, kPaletteCategoryCount> enabled{};
};
platform::Result<RoomCategories> LoadRoomCategories(summary::EngineDatabase& db);

struct RoomListItem {
    std::string name;
    int16_t id = 0;

    bool operator==(const RoomListItem&) const = default;
};
// The entries of a category in display order; an empty category text or "0" lists every entry.
platform::Result<std::vector<RoomListItem>> FillRoomList(summary::EngineDatabase& db,
                                                         std::string_view category);

}  // namespace rooms
