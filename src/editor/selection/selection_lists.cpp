/*
 * Keeps each element's selected bit in step with a singly linked pick list per layer, chained
 * through PickNext. Selecting pushes the element at the head; unselecting walks the list to find
 * the entry before it. Both report the changed layer to Ranks.
 */
#include "editor/selection/selection_lists.h"

#include "model/element_chain.h"
#include "model/pick_lists.h"

namespace editor {

namespace {

using model::ElementAt;
using model::Plan;

model::ElementLayerHead& PickHead(Plan& plan, model::LayerIndex layer) {
    return plan.elements.PickHeads[layer];
}

bool CarriesSelection(model::LayerIndex layer) {
    return layer >= kFirstPickLayer && layer <= kLastPickLayer;
}

// True when the element was on the list.
bool Unlist(Plan& plan, model::LayerIndex layer, model::ElementIndex element) {
    model::ElementLayerHead& pick = PickHead(plan, layer);
    // Reported before the search, so Ranks is told even when the element turns out not to be
    // listed.
    plan.elements.Ranks.Relisted(layer);
    if (pick.Head == element) {
        pick.Head = ElementAt(plan, element).PickNext;
        --pick.Count;
        return true;
    }
    // With the list 7, 4, 2, unlisting 4 stops at 7, whose PickNext becomes 2, and Count drops
    // from 3 to 2. The removed element keeps its old PickNext, which means nothing until it is
    // listed again.
    for (model::ElementIndex m : model::PickedElements(plan, layer)) {
        if (ElementAt(plan, m).PickNext == element) {
            ElementAt(plan, m).PickNext = ElementAt(plan, element).PickNext;
            --pick.Count;
            return true;
        }
    }
    return false;
}

}  // namespace

Toggled ToggleSelect(Plan& plan, model::ElementIndex element) {
    if (!model::IsElementSlot(plan, element)) return Toggled::Unchanged;
    model::PlanElement& e = ElementAt(plan, element);
    const model::LayerIndex layer = e.Layer;
    if (!CarriesSelection(layer)) return Toggled::Unchanged;
    if (IsSelected(e)) {
        e.Flags = static_cast<int16_t>(e.Flags & ~model::FlagSelected);
        Unlist(plan, layer, element);
        return Toggled::Unselected;
    }
    e.Flags = static_cast<int16_t>(e.Flags | model::FlagSelected);
    model::ElementLayerHead& pick = PickHead(plan, layer);
    // The old head must be stored in the element before Head is overwritten, or the rest of the
    // list would be lost.
    e.PickNext = pick.Head;
    pick.Head = element;
    ++pick.Count;
    plan.elements.Ranks.Relisted(layer);
    return Toggled::Selected;
}

void DeatchDataFromSelectLink(Plan& plan, model::LayerIndex layer, model::ElementIndex element) {
    // The layer is tested first because PickHead indexes the array with it unchecked.
    if (!CarriesSelection(layer) || PickHead(plan, layer).Count <= 0 || !model::IsElementSlot(plan, element))
        return;
    Unlist(plan, layer, element);
}

void ClearSelectionLists(Plan& plan) {
    for (model::LayerIndex layer = kFirstPickLayer; layer <= kLastPickLayer; ++layer)
        platform::Discard(model::ClearPickList(plan, layer), "layers 1 to 14 all have pick lists");
}

}  // namespace editor
