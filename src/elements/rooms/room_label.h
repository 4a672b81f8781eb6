#pragma once
// The label text a room refresh writes: the visible text and the font in which the plan shows it.
#include <string>
#include <string_view>

#include "elements/rooms/room_settings.h"

namespace rooms {

// The visible text joined with its font. The font is the environment's room font unless the old label
// carries one of its own after a visible text, which then survives; its size is always set anew, from
// the environment or from the mat count when sizes follow it.
std::string ComposeRoomLabel(const RoomEnvSettings& env, std::string_view oldLabel, std::string_view visible,
                             float jyousu);

}  // namespace rooms
