#include "editor/echo_hooks.h"

#include <string>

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

void MakeRoomNameMark(Editor& e, int16_t room) {
    // FIXME: size the handle to the drawn name and place it on the label point once the selection
    // handles are built.
    planview::OverlayLabel& label = e.view.Overlay().NameLabel;
    label.Tag = std::to_string(room);
    label.Enabled = true;
    label.Visible = true;
}

void DrawKabesiyouHenkouSelect(Editor& e, int16_t element) {
    // FIXME: select and draw the segment highlighted once the wall commands are built.
    e.EditElement = element;
}

}  // namespace editor
