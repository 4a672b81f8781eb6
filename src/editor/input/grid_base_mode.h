#pragma once
// The grid-origin mode: while the grid dialog asks for base points, the editor is in StateGridBase with
// the state it left saved, the base points of the grid type being edited are marked on every redraw,
// and a left press hands the last snapped pointer position to the dialog.
#include <cstdint>

#include "editor/editor.h"
#include "editor/pointer_event.h"

namespace editor {

// Enters the mode, keeping the state and step in force; nothing when it is on already.
void GridBaseModeStart(Editor& e);
// Leaves the mode with the saved state and step; nothing when it is off.
void GridBaseModeCancel(Editor& e);
void GridBaseModeEnd(Editor& e);
// The dialog starts adding (step 1) or moving (step 2) base points of grid type t.
void CmdInputGridBase(Editor& e, int16_t t);
void CmdChangeGridBase(Editor& e, int16_t t);
// A base point chosen in the dialog's list: the moving mark goes, and the saved state (not its step)
// returns through the command change.
void CancelGridBase(Editor& e);

// The press in StateGridBase: a left press gives FirstPoint to the dialog; any other does nothing.
void GridBasePress(Editor& e, const PointerEvent& event);

}  // namespace editor
