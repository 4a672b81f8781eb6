#pragma once
// Procedures of other editor commands that the pointer tracking calls. Each is built whole with its own
// command (the drag-move with the selection clicks, the wall highlight with the wall commands); until
// then each does only what keeps the editor's state true.
#include <cstdint>

#include "editor/editor.h"
#include "editor/pointer_event.h"

namespace editor {

// A move while the selection is dragged (CurStep StepDragMove in the select family).
void TrackDragMove(Editor& e, const PointerEvent& event);
// The release that ends the drag-move: CurStep is back at StepIdle whatever else happens.
void EndDragMove(Editor& e);

// Highlights the wall-finish segment, or takes the highlight away for kNoElement.
void DrawKabesiyouHenkouSelect(Editor& e, model::ElementIndex element);

}  // namespace editor
