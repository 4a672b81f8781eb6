/*
 * Resets the editor's selection state, ending the in-place text edit before the pick lists are
 * emptied.
 */
#include "editor/selection_clear.h"

#include "editor/cancel_steps.h"
#include "editor/overlay_upkeep.h"
#include "editor/selection_lists.h"

namespace editor {

void ClearAllSelect(Editor& e) {
    CloseInPlaceText(e);
    e.view.Overlay().txtInput.Tag.clear();
    DisposeHandleMark(e.view.Overlay());
    ClearSelectionLists(e.plan);
    // Leaves exactly two zeroed points, whatever the size was before.
    e.MoveVertices.assign(2, model::Point{});
    e.MoveVertexCount = 0;
}

}  // namespace editor
