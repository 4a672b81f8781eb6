#include "editor/selection/selection_clear.h"

#include "editor/commands/cancel_steps.h"
#include "editor/redraw/overlay_upkeep.h"
#include "editor/selection/selection_lists.h"

namespace editor {

void ClearAllSelect(Editor& e) {
    CloseInPlaceText(e);
    e.view.Overlay().txtInput.Tag.clear();
    DisposeHandleMark(e.view.Overlay());
    ClearSelectionLists(e.plan);
    e.MoveVertices.assign(2, model::Point{});
    e.MoveVertexCount = 0;
}

}  // namespace editor
