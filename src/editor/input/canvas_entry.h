#pragma once
// The view boundary: the plan window's canvas calls these with its events translated into plan
// coordinates and named buttons and modifiers.
#include "editor/editor.h"
#include "editor/pointer_event.h"

namespace editor {

// A press, a move and a release of the pointer on the canvas.
void mainCanvas_MouseDown(Editor& e, const PointerEvent& event);
void mainCanvas_MouseMove(Editor& e, const PointerEvent& event);
void mainCanvas_MouseUp(Editor& e, const PointerEvent& event);
// A double click: the stairs input may complete its walking line; in the select state a single
// selected text opens for editing in place.
void mainCanvas_DblClick(Editor& e);

}  // namespace editor
