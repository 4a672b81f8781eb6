#include "model/pick_lists.h"

#include "model/plan.h"

namespace model {

namespace {

PlanElement& At(Plan& plan, int16_t index) {
    return plan.elements.ElementPool[static_cast<size_t>(index)];
}

ElementLayerHead& PickHead(Plan& plan, int16_t layer) {
    return plan.elements.PickHeads[static_cast<size_t>(layer)];
}

void Push(Plan& plan, int16_t layer, int16_t index) {
    ElementLayerHead& pick = PickHead(plan, layer);
    At(plan, index).PickNext = pick.Head;
    pick.Head = index;
    ++pick.Count;
}

template <typename Match>
void PickMatching(Plan& plan, int16_t layer, Match match) {
    for (int16_t i = plan.elements.LayerHeads[static_cast<size_t>(layer)].Head; i != -1;
         i = At(plan, i).LayerNext) {
        if (match(At(plan, i))) Push(plan, layer, i);
    }
}

}  // namespace

void AddToPickList(Plan& plan, int16_t index) {
    if (index == -1) return;
    Push(plan, At(plan, index).Layer, index);
}

void PickGenerated(Plan& plan, int16_t layer) {
    PickMatching(plan, layer, [](const PlanElement& e) { return e.Generated != 0; });
}

void PickKind(Plan& plan, int16_t layer, int16_t kind) {
    PickMatching(plan, layer, [kind](const PlanElement& e) { return e.Kind() == kind; });
}

void PickKindSubType(Plan& plan, int16_t layer, int16_t kind, int16_t subType) {
    PickMatching(plan, layer,
                 [kind, subType](const PlanElement& e) { return e.Kind() == kind && e.SubType == subType; });
}

void PickGeneratedKind(Plan& plan, int16_t layer, int16_t kind) {
    PickMatching(plan, layer, [kind](const PlanElement& e) { return e.Kind() == kind && e.Generated != 0; });
}

void PickGeneratedKindSubType(Plan& plan, int16_t layer, int16_t kind, int16_t subType) {
    PickMatching(plan, layer, [kind, subType](const PlanElement& e) {
        return e.Kind() == kind && e.Generated != 0 && e.SubType == subType;
    });
}

platform::Status DeletePickList(Plan& plan, SheetRowStore& rows, int16_t layer) {
    ElementLayerHead& pick = PickHead(plan, layer);
    platform::Status deleted;
    for (int16_t i = pick.Head; i != -1;) {
        const int16_t next = At(plan, i).PickNext;
        deleted.Join(DeleteElement(plan, rows, i));
        i = next;
    }
    pick = ElementLayerHead{-1, 0};
    return deleted;
}

platform::Status DeletePickedOfKind(Plan& plan, SheetRowStore& rows, int16_t layer, int16_t kind) {
    ElementLayerHead& pick = PickHead(plan, layer);
    platform::Status deleted;
    int16_t previous = -1;
    for (int16_t i = pick.Head; i != -1;) {
        const int16_t next = At(plan, i).PickNext;
        if (At(plan, i).Kind() == kind) {
            if (previous == -1) {
                pick.Head = next;
            } else {
                At(plan, previous).PickNext = next;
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

void ClearPickList(Plan& plan, int16_t layer) {
    ElementLayerHead& pick = PickHead(plan, layer);
    if (pick.Count > 0) {
        for (int16_t i = pick.Head; i != -1; i = At(plan, i).PickNext) {
            At(plan, i).Flags = static_cast<int16_t>(At(plan, i).Flags & ~FlagSelected);
        }
    }
    pick = ElementLayerHead{-1, 0};
}

void ClearElementMarks(Plan& plan, int16_t layer) {
    for (int16_t i = plan.elements.LayerHeads[static_cast<size_t>(layer)].Head; i != -1;
         i = At(plan, i).LayerNext) {
        At(plan, i).Flags = static_cast<int16_t>(At(plan, i).Flags & ~(FlagMark | FlagDeleteMark));
    }
}

platform::Status DeleteMarkedElements(Plan& plan, SheetRowStore& rows, int16_t layer) {
    ClearPickList(plan, layer);
    platform::Status deleted;
    for (int16_t i = plan.elements.LayerHeads[static_cast<size_t>(layer)].Head; i != -1;) {
        const int16_t next = At(plan, i).LayerNext;
        if ((At(plan, i).Flags & FlagDeleteMark) != 0) deleted.Join(DeleteElement(plan, rows, i));
        i = next;
    }
    return deleted;
}

}  // namespace model
