#pragma once
// Edit menu "グループ化" (Ctrl+G) and "グループ化解除".
#include "editor/editor.h"

namespace editor {

// Binds the selection into a group made in the current floor's rooms layer and selects it; nothing,
// not even an undo point, when nothing is selected.
void CmdGroup(Editor& e);
// Removes one level from every selected outermost group, then clears the selection.
void CmdUnGroup(Editor& e);

}  // namespace editor
