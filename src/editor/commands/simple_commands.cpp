/*
 * Enters a state through the shared EnterState and then redraws the plan. The room inputs go
 * through one helper and differ only in the state they pass.
 */
#include "editor/commands/simple_commands.h"

#include "editor/command_keys.h"
#include "editor/commands/command_entry.h"

namespace editor {
namespace {

using enum EditorState;

void EnterRoomInput(Editor& e, EditorState state) {
    EnterState(e, {state});
    // Shown after EnterState, so that nothing done to the palettes on entry comes later.
    e.windows.Palette(SideWindow::RoomSelectForm).Show();
    DrawZumen(e);
}

}  // namespace

void cmdSelect(Editor& e) {
    EnterState(e, {StateSelect, keys::kSelect});
    DrawZumen(e);
}

void CmdSelectKabe(Editor& e) {
    EnterState(e, {StateKabeSelect});
    DrawZumen(e);
}

void CmdInputRoomBox(Editor& e) {
    EnterRoomInput(e, StateRoomBox);
}
void CmdInputRoomPolygon(Editor& e) {
    EnterRoomInput(e, StateRoomPolygon);
}
void CmdInputRoomArc(Editor& e) {
    EnterRoomInput(e, StateRoomArc);
}
void CmdDivideRoom(Editor& e) {
    EnterRoomInput(e, StateRoomDivide);
}

}  // namespace editor
