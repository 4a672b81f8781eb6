#include "elements/rooms/room_palette_commands.h"

#include "editor/command_keys.h"
#include "editor/commands/command_entry.h"
#include "editor/commands/simple_commands.h"
#include "editor/plugins.h"
#include "elements/rooms/rooms_plugin.h"

namespace rooms {

void EditorRoomCommands::CmdInputRoomBox() {
    editor::CmdInputRoomBox(e_);
}
void EditorRoomCommands::CmdInputRoomPolygon() {
    editor::CmdInputRoomPolygon(e_);
}
void EditorRoomCommands::CmdInputRoomArc() {
    editor::CmdInputRoomArc(e_);
}
void EditorRoomCommands::CmdDivideRoom() {
    editor::CmdDivideRoom(e_);
}
void EditorRoomCommands::cmdSelect() {
    editor::cmdSelect(e_);
}
// The wall deletion of the room palette has no command.
void EditorRoomCommands::CmdDelKabe() {}
// The stairs' command, registered by the stairs.
void EditorRoomCommands::CmdInputKaidanPattern() {
    static_cast<void>(editor::RunPlugged(e_, editor::keys::kInputKaidan));
}
void EditorRoomCommands::ChangeRoomName() {
    static_cast<void>(editor::RunPlugged(e_, kChangeRoomName));
}

}  // namespace rooms
