/*
 * Moves one element to the head or the tail of its layer's doubly linked list. Both moves find the
 * list through LayerOf, unlink the element, join it again at the end wanted and bump the layer's
 * stamps. An element already at that end, or alone in its layer, returns before the stamps.
 */
#include "editor/draw_order.h"

#include "model/change_stamps.h"
#include "model/element_chain.h"

namespace editor {

namespace {

using model::ElementAt;
using model::Plan;

model::ElementLayerHead* LayerOf(Plan& plan, int16_t element) {
    if (!model::IsElementSlot(plan, element)) return nullptr;
    const int16_t layer = ElementAt(plan, element).Layer;
    if (layer <= model::LayerFree || layer >= model::kLayerHeadCount) return nullptr;
    return &plan.elements.LayerHeads[static_cast<size_t>(layer)];
}

}  // namespace

// Stamped, unlike the plain relinking: a new order is a change of the plan that must be saved.
void MoveTop(Plan& plan, int16_t element) {
    model::ElementLayerHead* list = LayerOf(plan, element);
    if (list == nullptr || list->Count == 1) return;
    model::PlanElement& e = ElementAt(plan, element);
    if (e.LayerPrev == -1) return;
    if (e.LayerNext != -1) ElementAt(plan, e.LayerNext).LayerPrev = e.LayerPrev;
    ElementAt(plan, e.LayerPrev).LayerNext = e.LayerNext;
    // The old head is still list->Head here; with A, B, C and B moved, A gets B as its predecessor
    // and the order becomes B, A, C.
    ElementAt(plan, list->Head).LayerPrev = element;
    e.LayerNext = list->Head;
    e.LayerPrev = -1;
    list->Head = element;
    model::BumpLayerStamps(plan, e.Layer);
}

void MoveBottom(Plan& plan, int16_t element) {
    model::ElementLayerHead* list = LayerOf(plan, element);
    if (list == nullptr || list->Count == 1) return;
    model::PlanElement& e = ElementAt(plan, element);
    if (e.LayerNext == -1) return;
    if (e.LayerPrev == -1) {
        list->Head = e.LayerNext;
    } else {
        ElementAt(plan, e.LayerPrev).LayerNext = e.LayerNext;
    }
    ElementAt(plan, e.LayerNext).LayerPrev = e.LayerPrev;
    int16_t tail = list->Head;
    // Walked after the unlinking, so the tail found can't be the element itself.
    for (int16_t i : model::LayerElements(plan, e.Layer)) tail = i;
    ElementAt(plan, tail).LayerNext = element;
    e.LayerPrev = tail;
    e.LayerNext = -1;
    model::BumpLayerStamps(plan, e.Layer);
}

}  // namespace editor
