#pragma once
// Which doors and windows belong to the walls that a merge or a deletion of rooms takes away. A fitting
// lies on a room when two consecutive points of it (a fitting has two) lie inside the room's outline
// grown by kTateguMargin. Both routines clear the marks 0x80 and 0x100 of the floor's fittings first;
// the callers act on 0x100.
#include <cstdint>

#include "model/plan.h"

namespace rooms {

// Outlines run with positive area, for which a negative offset grows them.
inline constexpr int16_t kTateguMargin = -5;

// 0x100 on every fitting of the floor that lies on two or more selected rooms of the floor: the walls
// between rooms being merged. 0x80 on those lying on one.
void MarkTateguBetweenRooms(model::Plan& plan, model::FloorIndex floor);

// 0x100 on every fitting of the floor that lies on a selected room and on no remaining room, and on
// every fitting between two selected rooms.
void MarkTateguOfDeletedRooms(model::Plan& plan, model::FloorIndex floor);

}  // namespace rooms
