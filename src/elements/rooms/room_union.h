#pragma once
// What "部屋合成" does to the plan once an entry is chosen: the outlines of the floor's selected rooms
// united by the outline engine, the fittings in the walls between them marked, the rooms replaced by
// one room per closed outline of the union, each of the chosen room-list entry.
#include <cstdint>
#include <string>
#include <vector>

#include "elements/rooms/room_refresh.h"
#include "model/sheet_row_store.h"
#include "planview/texture_store.h"
#include "platform/result.h"
#include "summary/catalogue_lookups.h"

namespace rooms {

// What a merged room takes from its room-list entry.
struct RoomEntry {
    int16_t listId = -1;
    std::string name;
    summary::HeyaListInfo info;
    std::string texture;  // the floor picture's name; "" for none
};

struct RoomUnion {
    RoomRefresh& refresh;
    model::SheetRowStore& rows;
    // Loads the entry's floor texture; none leaves the merged rooms without one.
    planview::TextureStore* textures = nullptr;
};

// The merged rooms, selected; an outline under 0.1 mm² makes none. When the outline engine cannot take
// the outlines it fails before anything is changed.
platform::Result<std::vector<model::ElementIndex>> UniteSelectedRooms(RoomUnion& u, model::FloorIndex floor,
                                                                      const RoomEntry& entry);

}  // namespace rooms
