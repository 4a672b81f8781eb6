#pragma once
// The commands that only enter their state: select, wall select, and the room inputs started from the
// room palette (which is docked already and only made visible again).
#include "editor/editor.h"

namespace editor {

void cmdSelect(Editor& e);
// No tool calls it; it is kept for the wall-select state it enters.
void CmdSelectKabe(Editor& e);
void CmdInputRoomBox(Editor& e);
void CmdInputRoomPolygon(Editor& e);
void CmdInputRoomArc(Editor& e);
void CmdDivideRoom(Editor& e);

}  // namespace editor
