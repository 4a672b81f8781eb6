#pragma once
// The room palette of the side windows, and what its selected entry gives a new room.
#include <cstdint>
#include <optional>
#include <string>

#include "editor/side_windows.h"

namespace editor {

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

class RoomPalette : public SidePalette {
  public:
    // The selected entry; a failing room list is the palette's to report, and its values stay at the
    // defaults above.
    virtual RoomInfo GetRoomInfo() = 0;
    // "select" disables the drawing tools; "" leaves no mode.
    virtual void SetMode(const std::string& mode) = 0;
    // Shows the list entry of that room-list id (部屋ID) in its category.
    virtual void SetRoomType(int16_t roomListId) = 0;
};

// What the plan window's commands ask of the room palette beyond its side-window share.
class RoomPaletteModes {
  public:
    virtual ~RoomPaletteModes() = default;
    // The key of the first pressed mode button, none when no button is pressed.
    virtual std::optional<std::string> GetMode() const = 0;
    virtual void SetMode(const std::string& mode) = 0;
    // Presses the first drawing shape (the rectangle), which starts its input.
    virtual void PressFirstShape() = 0;
};

inline RoomPalette& RoomPaletteOf(SideWindows& windows) {
    return PaletteAs<RoomPalette>(windows, SideWindow::RoomSelectForm);
}

}  // namespace editor
