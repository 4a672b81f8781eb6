#pragma once
// The rooms' presses: the room rectangle and polygon over the editor's shape presses, the room with an
// arc side and the room divide.
#include <span>

#include "editor/canvas_arms.h"
#include "editor/plugins.h"

namespace rooms {

std::span<const editor::PressArm> RoomShapePresses();
std::span<const editor::PressArm> RoomArcPresses();
std::span<const editor::PressArm> RoomDividePresses();

// Every room press; a state the core arms serve too takes the room's, as a later row wins.
void AddRoomPresses(editor::Plugins& plugins);

}  // namespace rooms
