#pragma once
// The room palette of the side windows, and what its selected entry gives a new room.
#include <cstdint>
#include <string>

#include "editor/side_windows.h"

namespace rooms {

// What the room palette's selected entry gives a new room: the entry and its row of the room list.
struct RoomInfo {
    int16_t listId = -1;  // -1 with no entry selected
    std::string name;
    int16_t wallHeight = 0;
    int16_t sheet = 0;
    int16_t style = 0;
    int16_t floorHeight = 0;
    int32_t color = 0;
    int16_t sizeDisplay = 0;
    int16_t flags = 0;
    int16_t bihin = -1;  // the fixture the room kind brings, -1 none
};

class RoomPalette : public editor::SidePalette {
  public:
    // The selected entry; a failing room list is the palette's to report, and its values stay at the
    // defaults above.
    virtual RoomInfo GetRoomInfo() { return {}; }
    // editor::keys::kSelectMode disables the drawing tools; "" leaves no mode.
    virtual void SetMode(const std::string& mode) { Record("SetMode", mode); }
    // Shows the list entry of that room-list id (部屋ID) in its category.
    virtual void SetRoomType(int16_t roomListId) { Record("SetRoomType", roomListId); }
};

inline RoomPalette& RoomPaletteOf(editor::SideWindows& windows) {
    return editor::PaletteAs<RoomPalette>(windows, editor::SideWindow::RoomSelectForm);
}

}  // namespace rooms
