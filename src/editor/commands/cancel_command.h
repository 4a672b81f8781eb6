#pragma once
// Leaving a command, and the status-bar hint of the next one.
#include "editor/editor.h"

namespace editor {

// Leaves the running command for `next`, in this order: the dragged handle is forgotten; what the old
// state put on the screen or left pending is undone; CurStep returns to StepIdle; the old state's
// palette is closed unless `next` shares it; the rubber bands, the marker and the size labels go; a
// modified plan is written to the backup file; the hint of `next` is shown.
//
// It does not set CurState: the command that called it does. The one exception is fitting input
// entered again from its own family, which this re-enters itself. CancelCommand(e, e.CurState) is the
// way to abort an input and stay in the command.
void CancelCommand(Editor& e, EditorState next);

// The hint of a state in the command panel of the status bar (text and tooltip). While an area zoom
// waits for its corners the zoom hint goes to the zoom panel instead, and the command panel keeps its
// text.
void GuideMessage(Editor& e, EditorState state);

}  // namespace editor
