#pragma once
// Splitting a room by a line drawn across it: the line starts on one edge of the outline and ends on
// an edge, the same one for a notch. The two halves are copies of the room (name, attributes, label
// font, estimation rows) with outlines of their own; the room itself stays for the caller to delete.
#include <cstdint>
#include <span>

#include "elements/rooms/room_refresh.h"
#include "model/point.h"

namespace model {
class SheetRowStore;
}

namespace rooms {

// Points within this distance of an edge lie on it.
inline constexpr int16_t kDivideTolerance = 3;
// A room with less area than this (mm²) is no room.
inline constexpr double kMinRoomArea = 0.1;

// True when both halves were made and refreshed. False, with the plan as it was, when the line has
// fewer than two points, starts or ends on no edge, leaves a half of less than kMinRoomArea (a line
// along the outline), or the element pool cannot take both halves.
bool DivideRoom(RoomRefresh& refresh, model::SheetRowStore& rows, model::ElementIndex room,
                std::span<const model::Point> line);

}  // namespace rooms
