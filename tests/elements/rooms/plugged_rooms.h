#pragma once
// The rooms registered in a fixture's own registry: their presses, their hits in the editor's slot and
// their recording room palette in its side windows.
#include "editor/editor.h"
#include "editor/palettes/recording_palettes.h"
#include "editor/plugins.h"
#include "editor/services/room_hits.h"
#include "elements/rooms/recording_room_palette.h"
#include "elements/rooms/room_start_palette.h"
#include "elements/rooms/rooms_plugin.h"

namespace rooms_testing {

// The editor's side windows are recording ones.
inline void PlugRooms(editor::Plugins& plugins, editor::Editor& e) {
    rooms::Register(plugins);
    e.services.rooms = plugins.Services().rooms;
    dynamic_cast<editor::RecordingSideWindows&>(e.windows).UseRegistered(plugins);
}

}  // namespace rooms_testing
