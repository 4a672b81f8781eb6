#pragma once
// The presses of the rectangle and the polygon inputs, shared with the states of a subsystem that
// makes its own element of the closed shape and may take steps after it (a single roof face's slope).
#include "editor/editor.h"
#include "editor/pointer_event.h"

namespace editor {

// What the closing press makes of the shape in one state.
using ShapeCompletion = void (*)(Editor& e);

// The rectangle's two corners (CurStep 0 and 1); the second runs `complete`. Other steps: nothing.
void PressBoxShape(Editor& e, const PointerEvent& event, ShapeCompletion complete);
// Back to the rectangle's second corner from a step after it: the first corner stays, the four lines
// drawn over the rectangle go and the dotted rectangle follows the pointer again.
void ReopenBoxShape(Editor& e, const PointerEvent& event);

// The polygon's vertices (CurStep 0 and up); the press on the first vertex closes it and runs
// `complete`. A completion that leaves CurStep negative keeps the outline's lines for its own steps.
void PressPolygonShape(Editor& e, const PointerEvent& event, ShapeCompletion complete);
// Back to the open outline from a step after it: its closing edge follows the pointer again.
void ReopenPolygonShape(Editor& e, const PointerEvent& event);

}  // namespace editor
