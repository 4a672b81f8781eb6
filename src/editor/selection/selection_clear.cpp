/*
 * Ends the whole selection: an open text edit is finished first, then the handle labels, the pick
 * lists and the vertex-move marks are reset.
 */
#include "editor/selection/selection_clear.h"

#include <optional>

#include "editor/selection/overlay_upkeep.h"
#include "editor/selection/selection_lists.h"
#include "editor/services/text_inputs.h"
#include "planview/overlay_items.h"

namespace editor {

bool CloseInPlaceText(Editor& e) {
    planview::OverlayTextBox& box = e.view.Overlay().txtInput;
    if (!box.Visible) return false;
    // The edit is ended before the box loses its Tag; a box that names no element is simply
    // hidden.
    if (const std::optional<model::ElementIndex> edited = planview::EditedTextOf(box))
        e.services.texts->EndTextEdit(e, *edited);
    box.Tag.clear();
    box.Visible = false;
    return true;
}

void ClearAllSelect(Editor& e) {
    CloseInPlaceText(e);
    // CloseInPlaceText returns early for a hidden box, so a Tag left on one is cleared here.
    e.view.Overlay().txtInput.Tag.clear();
    DisposeHandleMark(e.view.Overlay());
    ClearSelectionLists(e.plan);
    e.MoveVertices.assign(2, model::Point{});
    e.MoveVertexCount = 0;
}

}  // namespace editor
