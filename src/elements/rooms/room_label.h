#pragma once
// Room labels: the visible text and the font in which the plan shows it, and the label text a room
// refresh writes.
#include <string>
#include <string_view>

#include "elements/rooms/room_settings.h"
#include "platform/canvas_types.h"

namespace rooms {

struct RoomLabelParts {
    std::string text;
    platform::CanvasFont font;  // its size in points as stored
    platform::Color colour = 0;
};

// The label's text and font; a label without a whole font part (fewer than three fields) has the
// default label font at 10 points in black.
RoomLabelParts SplitRoomLabel(std::string_view label);
std::string JoinRoomLabel(std::string_view text, const platform::CanvasFont& font, platform::Color colour);

// The visible text joined with its font. The font is the environment's room font unless the old label
// carries one of its own after a visible text, which then survives; its size is always set anew, from
// the environment or from the mat count when sizes follow it.
std::string ComposeRoomLabel(const RoomEnvSettings& env, std::string_view oldLabel, std::string_view visible,
                             float jyousu);

}  // namespace rooms
