#pragma once
// The room palette without its window: what the rooms register for the recording side windows of the
// tests, the fuzz harness and a frame without the real palette.
#include <memory>

#include "editor/palettes/recording_palettes.h"
#include "editor/plugins.h"
#include "elements/rooms/room_palette.h"

namespace rooms {

// The selected entry starts as the interface's own; a caller sets what it wants answered.
class RecordingRoomPalette : public editor::RecordingPalette<RoomPalette> {
  public:
    using RecordingPalette::RecordingPalette;
    RoomInfo GetRoomInfo() override { return roomInfo; }

    RoomInfo roomInfo;
};

inline void AddRecordingRoomPalette(editor::Plugins& plugins) {
    plugins.AddRecordingPalette(
        {editor::SideWindow::RoomSelectForm, [](const editor::RecordingPaletteContext& context) {
             return std::make_unique<RecordingRoomPalette>(editor::SideWindow::RoomSelectForm, context.log);
         }});
}

}  // namespace rooms
