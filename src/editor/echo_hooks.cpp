#include "editor/echo_hooks.h"

namespace editor {

void TrackDragMove(Editor&, const PointerEvent&) {
    // FIXME: move the selection by the snapped displacement once the drag-move starts from a press.
}

void EndDragMove(Editor& e) {
    e.CurStep = StepIdle;
    if (e.DragElement < 0) return;
    // FIXME: bump the stamps of the moved elements, take the undo point and redraw once the drag-move
    // starts from a press.
    e.DragElement = -1;
}

void DrawKabesiyouHenkouSelect(Editor& e, int16_t element) {
    // FIXME: select and draw the segment highlighted once the wall commands are built.
    e.EditElement = element;
}

}  // namespace editor
