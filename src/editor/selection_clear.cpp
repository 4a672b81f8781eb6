#include "editor/selection_clear.h"

#include "editor/cancel_steps.h"
#include "editor/overlay_upkeep.h"
#include "model/element_store.h"
#include "model/pick_lists.h"

namespace editor {

void ClearAllSelect(Editor& e) {
    CloseInPlaceText(e);
    e.view.Overlay().txtInput.Tag.clear();
    DisposeHandleMark(e.view.Overlay());
    for (int16_t layer = model::LayerRoom1; layer <= model::LayerKiso; ++layer)
        model::ClearPickList(e.plan, layer);
    e.MoveVertices.assign(2, model::Point{});
    e.MoveVertexCount = 0;
}

}  // namespace editor
