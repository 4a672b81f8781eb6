#include "editor/redraw/echo_hooks.h"

#include "editor/selection/selection.h"
#include "editor/selection/selection_clear.h"
#include "model/element_chain.h"

namespace editor {
namespace {

constexpr int16_t kSegmentSubType = 1;

bool IsSegment(const Editor& e, model::ElementIndex w) {
    if (!model::IsElementSlot(e.plan, w)) return false;
    const model::PlanElement& el = model::ElementAt(e.plan, w);
    return el.Kind() == model::KindKabe && el.SubType == kSegmentSubType;
}

}  // namespace

void DrawKabesiyouHenkouSelect(Editor& e, model::ElementIndex element) {
    if (element == e.EditElement) return;
    if (IsSegment(e, e.EditElement)) {
        ClearAllSelect(e);
        e.EditElement = model::kNoElement;
        if (!IsSegment(e, element)) DrawZumen(e);
    }
    // Away from every segment nothing is under edit.
    if (!IsSegment(e, element)) {
        e.EditElement = model::kNoElement;
        return;
    }
    e.EditElement = element;
    SetSelect(e, element, HandleMarks::None);
    e.view.Refresh();
}

}  // namespace editor
