#include "model/pick_lists.h"

#include "model/plan.h"

namespace model {

namespace {

void Push(ElementStore& s, LayerIndex layer, ElementIndex index) {
    ElementLayerHead& pick = s.PickHeads[layer];
    s.At(index).PickNext = pick.Head;
    pick.Head = index;
    ++pick.Count;
}

template <typename Match>
void PickMatching(Plan& plan, LayerIndex layer, Match match) {
    ElementStore& s = plan.elements;
    for (ElementIndex i = s.LayerHeads[layer].Head; i != kNoElement; i = s.At(i).LayerNext) {
        if (match(s.At(i))) Push(s, layer, i);
    }
}

}  // namespace

void AddToPickList(Plan& plan, ElementIndex index) {
    if (index == kNoElement) return;
    Push(plan.elements, plan.elements.At(index).Layer, index);
}

void PickGenerated(Plan& plan, LayerIndex layer) {
    PickMatching(plan, layer, [](const PlanElement& e) { return e.Generated != 0; });
}

void PickKind(Plan& plan, LayerIndex layer, int16_t kind) {
    PickMatching(plan, layer, [kind](const PlanElement& e) { return e.Kind() == kind; });
}

void PickKindSubType(Plan& plan, LayerIndex layer, int16_t kind, int16_t subType) {
    PickMatching(plan, layer,
                 [kind, subType](const PlanElement& e) { return e.Kind() == kind && e.SubType == subType; });
}

void PickGeneratedKind(Plan& plan, LayerIndex layer, int16_t kind) {
    PickMatching(plan, layer, [kind](const PlanElement& e) { return e.Kind() == kind && e.Generated != 0; });
}

void PickGeneratedKindSubType(Plan& plan, LayerIndex layer, int16_t kind, int16_t subType) {
    PickMatching(plan, layer, [kind, subType](const PlanElement& e) {
        return e.Kind() == kind && e.Generated != 0 && e.SubType == subType;
    });
}

platform::Status DeletePickList(Plan& plan, SheetRowStore& rows, LayerIndex layer) {
    ElementStore& s = plan.elements;
    platform::Status deleted;
    for (ElementIndex i = s.PickHeads[layer].Head; i != kNoElement;) {
        const ElementIndex next = s.At(i).PickNext;
        deleted.Join(DeleteElement(plan, rows, i));
        i = next;
    }
    s.PickHeads[layer] = ElementLayerHead{kNoElement, 0};
    return deleted;
}

platform::Status DeletePickedOfKind(Plan& plan, SheetRowStore& rows, LayerIndex layer, int16_t kind) {
    ElementStore& s = plan.elements;
    ElementLayerHead& pick = s.PickHeads[layer];
    platform::Status deleted;
    ElementIndex previous = kNoElement;
    for (ElementIndex i = pick.Head; i != kNoElement;) {
        const ElementIndex next = s.At(i).PickNext;
        if (s.At(i).Kind() == kind) {
            if (previous == kNoElement) {
                pick.Head = next;
            } else {
                s.At(previous).PickNext = next;
            }
            deleted.Join(DeleteElement(plan, rows, i));
            --pick.Count;
        } else {
            previous = i;
        }
        i = next;
    }
    return deleted;
}

void ClearPickList(Plan& plan, LayerIndex layer) {
    ElementStore& s = plan.elements;
    ElementLayerHead& pick = s.PickHeads[layer];
    if (pick.Count > 0) {
        for (ElementIndex i = pick.Head; i != kNoElement; i = s.At(i).PickNext) {
            s.At(i).Flags = static_cast<int16_t>(s.At(i).Flags & ~FlagSelected);
        }
    }
    pick = ElementLayerHead{kNoElement, 0};
}

void ClearElementMarks(Plan& plan, LayerIndex layer) {
    ElementStore& s = plan.elements;
    for (ElementIndex i = s.LayerHeads[layer].Head; i != kNoElement; i = s.At(i).LayerNext) {
        s.At(i).Flags = static_cast<int16_t>(s.At(i).Flags & ~(FlagMark | FlagDeleteMark));
    }
}

platform::Status DeleteMarkedElements(Plan& plan, SheetRowStore& rows, LayerIndex layer) {
    ClearPickList(plan, layer);
    ElementStore& s = plan.elements;
    platform::Status deleted;
    for (ElementIndex i = s.LayerHeads[layer].Head; i != kNoElement;) {
        const ElementIndex next = s.At(i).LayerNext;
        if ((s.At(i).Flags & FlagDeleteMark) != 0) deleted.Join(DeleteElement(plan, rows, i));
        i = next;
    }
    return deleted;
}

}  // namespace model
