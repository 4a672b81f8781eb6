/*
 * Moves one element to the head or tail of its layer's doubly linked list. Both moves find the
 * list through LayerOf, unlink the element, link it in again at the new end, then tell the grid
 * and bump the layer's stamps. An element already at the wanted end returns before anything is
 * written or stamped.
 */
#include "editor/redraw/draw_order.h"

#include "model/change_stamps.h"
#include "model/element_chain.h"

namespace editor {

namespace {

using model::ElementAt;
using model::Plan;

model::ElementLayerHead* LayerOf(Plan& plan, model::ElementIndex element) {
    if (!model::IsElementSlot(plan, element)) return nullptr;
    const model::LayerIndex layer = ElementAt(plan, element).Layer;
    if (layer.value() <= model::LayerFree || layer.value() >= model::kLayerHeadCount) return nullptr;
    return &plan.elements.LayerHeads[layer];
}

}  // namespace

// Stamped, unlike the plain relinking: a new order is a change of the plan that must be saved.
void MoveTop(Plan& plan, model::ElementIndex element) {
    model::ElementLayerHead* list = LayerOf(plan, element);
    if (list == nullptr || list->Count == 1) return;
    model::PlanElement& e = ElementAt(plan, element);
    if (e.LayerPrev == model::kNoElement) return;
    if (e.LayerNext != model::kNoElement) ElementAt(plan, e.LayerNext).LayerPrev = e.LayerPrev;
    ElementAt(plan, e.LayerPrev).LayerNext = e.LayerNext;
    // Both lines need the old head, so list->Head changes last: A, B, C with C moved becomes C, A,
    // B.
    ElementAt(plan, list->Head).LayerPrev = element;
    e.LayerNext = list->Head;
    e.LayerPrev = model::kNoElement;
    list->Head = element;
    plan.elements.Grid.Relinked(e.Layer);
    model::BumpLayerStamps(plan, e.Layer);
}

void MoveBottom(Plan& plan, model::ElementIndex element) {
    model::ElementLayerHead* list = LayerOf(plan, element);
    if (list == nullptr || list->Count == 1) return;
    model::PlanElement& e = ElementAt(plan, element);
    if (e.LayerNext == model::kNoElement) return;
    if (e.LayerPrev == model::kNoElement) {
        list->Head = e.LayerNext;
    } else {
        ElementAt(plan, e.LayerPrev).LayerNext = e.LayerNext;
    }
    ElementAt(plan, e.LayerNext).LayerPrev = e.LayerPrev;
    // The element is already out of the chain, so the walk ends at the old tail: moving A in A, B,
    // C walks B, C and hangs A behind C.
    model::ElementIndex tail = list->Head;
    for (model::ElementIndex i : model::LayerElements(plan, e.Layer)) tail = i;
    ElementAt(plan, tail).LayerNext = element;
    e.LayerPrev = tail;
    e.LayerNext = model::kNoElement;
    plan.elements.Grid.Relinked(e.Layer);
    model::BumpLayerStamps(plan, e.Layer);
}

}  // namespace editor
