/*
 * Changes the selection by toggling, for single elements, rubber bands and select-all. Every path
 * ends in SetSelect, which widens a grouped element to its outermost ring and toggles the members
 * one by one. The batch commands first collect a complete list from rect_select or select_all and
 * then pass it on with redraws held. Because selecting twice deselects, select-all has to clear
 * the old selection first.
 */
#include "editor/selection/selection.h"

#include <vector>

#include "editor/command_keys.h"
#include "editor/selection/handle_marks.h"
#include "editor/selection/rect_select.h"
#include "editor/selection/select_all.h"
#include "editor/selection/selection_clear.h"
#include "editor/selection/selection_lists.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"

namespace editor {

namespace {

using model::ElementAt;

// Handles are made only when the toggle ends in selected; one that deselects makes none.
void ToggleOne(Editor& e, model::ElementIndex element, HandleMarks handles) {
    if (ToggleSelect(e.plan, element) == Toggled::Selected && handles == HandleMarks::Make)
        MakeHandleMark(e, element);
}

// The element heading the outermost ring, reached one owner at a time.
model::ElementIndex TopOfRing(const model::Plan& plan, model::ElementIndex element) {
    model::ElementIndex head = element;
    // Climbs from member to owner: if 7 belongs to the ring of 5 and 5 to that of 2, the result is
    // 2. Bounding the steps by the pool size ends the walk even if parents form a loop.
    for (size_t steps = 0; steps < plan.elements.ElementPool.size(); ++steps) {
        const model::PlanElement& h = ElementAt(plan, head);
        if (h.GroupNext == model::kNoElement || !model::IsElementSlot(plan, h.GroupParent)) break;
        head = h.GroupParent;
    }
    return head;
}

void SelectEach(Editor& e, const std::vector<model::ElementIndex>& elements, HandleMarks handles) {
    for (model::ElementIndex element : elements) SetSelect(e, element, handles);
}

// The rubber band's batch: one redraw at its end, also when nothing lay inside.
template <typename Candidates>
void SelectRubberBand(Editor& e, HandleMarks handles, Candidates candidates) {
    {
        // SetSelect asks for a redraw per ring, and the hold covers those. The inner block ends it
        // before DrawZumen, which would otherwise be held as well.
        HeldRedraw held(e.view);
        SelectEach(e, candidates(e.FirstPoint, e.SecondPoint), handles);
    }
    DrawZumen(e);
}

}  // namespace

void SetSelect(Editor& e, model::ElementIndex element, HandleMarks handles) {
    if (!model::IsElementSlot(e.plan, element)) return;
    // An element in no ring is toggled without the full redraw that a ring gets below.
    if (ElementAt(e.plan, element).GroupNext == model::kNoElement) return ToggleOne(e, element, handles);
    const model::ElementIndex head = TopOfRing(e.plan, element);
    {
        HeldRedraw held(e.view);
        // Members toggle independently, so a ring that is partly selected comes out with its
        // states swapped.
        for (model::ElementIndex m : model::GroupRing(e.plan, head)) ToggleOne(e, m, handles);
    }
    DrawZumen(e);
}

void SelectInRect(Editor& e, model::LayerIndex layer, model::ElementKind kind, HandleMarks handles) {
    SelectRubberBand(e, handles,
                     [&](model::Point p, model::Point q) { return InRectOfKind(e.plan, layer, kind, p, q); });
}

void SelectInRectBySub(Editor& e, model::LayerIndex layer, model::ElementKind kind, int16_t subType) {
    SelectRubberBand(e, HandleMarks::Make, [&](model::Point p, model::Point q) {
        return InRectOfKindSub(e.plan, layer, kind, subType, p, q);
    });
}

void SelectHasiraInRect(Editor& e, model::FloorIndex floor) {
    SelectRubberBand(e, HandleMarks::Make,
                     [&](model::Point p, model::Point q) { return HasiraInRect(e.plan, floor, p, q); });
}

void SelectYaneInRect(Editor& e) {
    SelectRubberBand(e, HandleMarks::Make,
                     [&](model::Point p, model::Point q) { return YaneInRect(e.plan, e.CurKai, p, q); });
}

void mnuAllSelect_Click(Editor& e) {
    if (e.CurState != EditorState::StateSelect) e.view.ClickToolbarButton(keys::kSelect);
    // An element still selected here would be switched off by the toggling below.
    ClearAllSelect(e);
    {
        HeldRedraw held(e.view);
        // The state is read again because the toolbar click above may have changed it. In a state
        // other than these two, the command only clears the selection.
        if (e.CurState == EditorState::StateSelect) {
            SelectEach(e, FloorSelectAll(e.plan, e.CurKai, ExteriorParts::Include), HandleMarks::Make);
        } else if (e.CurState == EditorState::StateYaneSelect) {
            SelectEach(e, RoofSelectAll(e.plan, e.CurKai), HandleMarks::Make);
        }
    }
    DrawZumen(e);
}

void AllSelectHeimen(Editor& e, model::FloorIndex floor) {
    ClearAllSelect(e);
    // Held until the function returns, and no DrawZumen follows here, unlike in
    // mnuAllSelect_Click.
    HeldRedraw held(e.view);
    SelectEach(e, FloorSelectAll(e.plan, floor, ExteriorParts::Leave), HandleMarks::Make);
}

// Follows CurKai at the time of the call, so a layer kept across a change of floor still names the
// old floor's.
model::LayerIndex GetRoomType(const Editor& e) {
    return model::KaiToRoomLayer(e.CurKai);
}

model::LayerIndex GetTateguType(const Editor& e) {
    return model::KaiToTateguLayer(e.CurKai);
}

model::LayerIndex GetGaisyuType(const Editor& e) {
    return model::KaiToGaisyuLayer(e.CurKai);
}

}  // namespace editor
