/*
 * Keeps the highlight of the wall-finish segment under the pointer in step with EditElement. A
 * call first drops the old segment's selection, then selects the new one without handle marks; a
 * call for the element already under edit does nothing.
 */
#include "editor/redraw/echo_hooks.h"

#include "editor/selection/selection.h"
#include "editor/selection/selection_clear.h"
#include "model/element_chain.h"

namespace editor {
namespace {

constexpr int16_t kHookSegmentSubType = 1;

bool IsWallSpecSegment(const Editor& e, model::ElementIndex w) {
    if (!model::IsElementSlot(e.plan, w)) return false;
    const model::PlanElement& el = model::ElementAt(e.plan, w);
    return el.Kind() == model::KindKabe && el.SubType == kHookSegmentSubType;
}

}  // namespace

void DrawKabesiyouHenkouSelect(Editor& e, model::ElementIndex element) {
    if (element == e.EditElement) return;
    if (IsWallSpecSegment(e, e.EditElement)) {
        ClearAllSelect(e);
        e.EditElement = model::kNoElement;
        // Going from one segment to another skips this redraw, since that path ends in the view's
        // Refresh.
        if (!IsWallSpecSegment(e, element)) DrawZumen(e);
    }
    // Away from every segment nothing is under edit.
    if (!IsWallSpecSegment(e, element)) {
        e.EditElement = model::kNoElement;
        return;
    }
    e.EditElement = element;
    SetSelect(e, element, HandleMarks::None);
    e.view.Refresh();
}

}  // namespace editor
