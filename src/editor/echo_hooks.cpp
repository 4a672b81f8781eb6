#include "editor/echo_hooks.h"

namespace editor {

void TrackDragMove(Editor&, const PointerEvent&) {
    // FIXME: move the selection by the snapped displacement once the drag-move starts from a press.
}

void EndDragMove(Editor& e) {
    e.CurStep = StepIdle;
    if (e.DragElement == model::kNoElement) return;
    // FIXME: bump the stamps of the moved elements, take the undo point and redraw once the drag-move
    // starts from a press.
    e.DragElement = model::kNoElement;
}

void DrawKabesiyouHenkouSelect(Editor& e, model::ElementIndex element) {
    // FIXME: select and draw the segment highlighted once the wall commands are built.
    e.EditElement = element;
}

}  // namespace editor
