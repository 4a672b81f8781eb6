#pragma once
// The room palette the tests start from: the rooms' recording palette, made by their registry row.
#include "editor/palettes/recording_palettes.h"
#include "editor/plugins.h"
#include "elements/rooms/recording_room_palette.h"

namespace rooms_testing {

// The room palette the rooms registered, as the side windows hold it.
inline rooms::RecordingRoomPalette& RoomOf(editor::RecordingSideWindows& windows) {
    return windows.As<rooms::RecordingRoomPalette>(editor::SideWindow::RoomSelectForm);
}

inline rooms::RecordingRoomPalette& UseRoomPalette(editor::RecordingSideWindows& windows) {
    editor::Plugins plugins;
    rooms::AddRecordingRoomPalette(plugins);
    windows.UseRegistered(plugins);
    return RoomOf(windows);
}

}  // namespace rooms_testing
