#pragma once
// The per-state steps of CancelCommand, each kept beside its family's rules.
#include "editor/editor.h"

namespace editor {

// Undoes what the old state (e.CurState) put on the screen or left pending.
void CleanUpState(Editor& e, EditorState next);
// Closes, keeps or re-enters the old state's palette, as the family of `next` decides.
void LeaveSideWindow(Editor& e, EditorState next);

}  // namespace editor
