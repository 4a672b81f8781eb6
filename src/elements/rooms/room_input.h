#pragma once
// Room input started from the toolbar, the menus or the mode palette: the room palette's mode decides
// the shape, and the palette is docked and shown. The plan window shows the room ribbon first.
namespace editor {
struct Editor;
}

namespace rooms {

// The modes are the lent room palette's (editor::RoomPaletteModes), else the registry's stand-in.
void CmdInputRoom(editor::Editor& e);

}  // namespace rooms
