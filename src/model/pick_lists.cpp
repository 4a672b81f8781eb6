/*
 * Maintains a pick list for each layer, a chain through PickNext with its head and count in
 * PickHeads, and deletes elements through it. The pick functions add matching elements of the
 * layer at the front and skip those already listed, so picks can be combined before one deletion.
 * Functions that change a list also report it to Ranks through Relisted, which PickRank later
 * queries. Layers are checked before PickHeads is indexed with them.
 */
#include "model/pick_lists.h"

#include <string>
#include <vector>

#include "model/element_chain.h"
#include "model/plan.h"

namespace model {

namespace {

platform::Status CheckLayer(LayerIndex layer) {
    if (layer.value() >= 0 && layer.value() < kLayerHeadCount) return {};
    return platform::Error("pick list: layer " + std::to_string(layer.value()) + " has no pick list");
}

// Prepends without looking for duplicates: an element pushed twice would point back into its own
// chain, so callers must first know that it isn't listed.
void Push(ElementStore& s, LayerIndex layer, ElementIndex index) {
    s.Ranks.Relisted(layer);
    ElementLayerHead& pick = s.PickHeads[layer];
    s.At(index).PickNext = pick.Head;
    pick.Head = index;
    ++pick.Count;
}

// One flag per pool slot: on the layer's pick list or not.
std::vector<bool> PickedSlots(const Plan& plan, LayerIndex layer) {
    // Indexed by pool slot and sized to the whole pool, so it answers membership without walking
    // the chain again.
    std::vector<bool> listed(plan.elements.ElementPool.size());
    for (ElementIndex i : PickedElements(plan, layer)) listed[i.slot()] = true;
    return listed;
}

template <typename Match>
platform::Status PickMatching(Plan& plan, LayerIndex layer, Match match) {
    if (platform::Status s = CheckLayer(layer); !s) return s;
    ElementStore& s = plan.elements;
    // Built once before the loop, so the cost is one walk of each list rather than a walk of the
    // pick list for each element.
    std::vector<bool> listed = PickedSlots(plan, layer);
    for (ElementIndex i : LayerElements(plan, layer)) {
        if (!match(s.At(i)) || listed[i.slot()]) continue;
        // Since each push goes to the front, layer order A, B, C gives the pick order C, B, A,
        // ahead of what was listed before.
        Push(s, layer, i);
        listed[i.slot()] = true;
    }
    return {};
}

}  // namespace

platform::Status AddToPickList(Plan& plan, ElementIndex index) {
    if (index == kNoElement) return {};
    const LayerIndex layer = plan.elements.At(index).Layer;
    if (platform::Status s = CheckLayer(layer); !s) {
        platform::Error e = s.error();
        // Adds the element number to the message, because the layer alone wouldn't tell which
        // element was at fault.
        e.message = "element " + std::to_string(index.value()) + ": " + e.message;
        return e;
    }
    // An element already listed counts as success and keeps its place.
    for (ElementIndex i : PickedElements(plan, layer))
        if (i == index) return {};
    Push(plan.elements, layer, index);
    return {};
}

platform::Status PickAll(Plan& plan, LayerIndex layer) {
    return PickMatching(plan, layer, [](const PlanElement&) { return true; });
}

platform::Status PickGenerated(Plan& plan, LayerIndex layer) {
    return PickMatching(plan, layer, [](const PlanElement& e) { return e.Generated != 0; });
}

platform::Status PickKind(Plan& plan, LayerIndex layer, ElementKind kind) {
    return PickMatching(plan, layer, [kind](const PlanElement& e) { return e.Kind() == kind; });
}

platform::Status PickKindSubType(Plan& plan, LayerIndex layer, ElementKind kind, int16_t subType) {
    return PickMatching(plan, layer, [kind, subType](const PlanElement& e) {
        return e.Kind() == kind && e.SubType == subType;
    });
}

platform::Status PickGeneratedKind(Plan& plan, LayerIndex layer, ElementKind kind) {
    return PickMatching(plan, layer,
                        [kind](const PlanElement& e) { return e.Kind() == kind && e.Generated != 0; });
}

platform::Status PickGeneratedKindSubType(Plan& plan, LayerIndex layer, ElementKind kind, int16_t subType) {
    return PickMatching(plan, layer, [kind, subType](const PlanElement& e) {
        return e.Kind() == kind && e.Generated != 0 && e.SubType == subType;
    });
}

platform::Status DeletePickList(Plan& plan, SheetRowStore& rows, LayerIndex layer) {
    if (platform::Status s = CheckLayer(layer); !s) return s;
    ElementStore& s = plan.elements;
    platform::Status deleted;
    // Statuses are joined rather than returned at once, so one failed deletion doesn't keep the
    // rest from being tried.
    for (ElementIndex i : PickedElements(plan, layer)) deleted.Join(DeleteElement(plan, rows, i));
    s.PickHeads[layer] = ElementLayerHead{kNoElement, 0};
    s.Ranks.Relisted(layer);
    return deleted;
}

// Unlinks and deletes the picked elements of one kind in a single walk; the others stay listed in
// their order.
platform::Status DeletePickedOfKind(Plan& plan, SheetRowStore& rows, LayerIndex layer, ElementKind kind) {
    if (platform::Status s = CheckLayer(layer); !s) return s;
    ElementStore& s = plan.elements;
    ElementLayerHead& pick = s.PickHeads[layer];
    s.Ranks.Relisted(layer);
    platform::Status deleted;
    // The last element kept, whose link must be bridged over the deleted ones; kNoElement while
    // the head itself is still being replaced.
    ElementIndex previous = kNoElement;
    for (ElementIndex i : PickedElements(plan, layer)) {
        // Read before the deletion, so that relinking doesn't depend on what the slot holds
        // afterwards.
        const ElementIndex next = s.At(i).PickNext;
        if (s.At(i).Kind() == kind) {
            if (previous == kNoElement) {
                pick.Head = next;
            } else {
                // With A, B, C listed and B and C matching, A is first linked to C and then to the
                // end, as previous stays at A.
                s.At(previous).PickNext = next;
            }
            deleted.Join(DeleteElement(plan, rows, i));
            --pick.Count;
        } else {
            previous = i;
        }
    }
    return deleted;
}

platform::Status ClearPickList(Plan& plan, LayerIndex layer) {
    if (platform::Status s = CheckLayer(layer); !s) return s;
    ElementStore& s = plan.elements;
    ElementLayerHead& pick = s.PickHeads[layer];
    // The selected flags are cleared while the chain can still be walked, before the head is
    // dropped.
    if (pick.Count > 0) {
        for (ElementIndex i : PickedElements(plan, layer))
            s.At(i).Flags = static_cast<int16_t>(s.At(i).Flags & ~FlagSelected);
    }
    pick = ElementLayerHead{kNoElement, 0};
    s.Ranks.Relisted(layer);
    return {};
}

int32_t PickRank(const Plan& plan, LayerIndex layer, ElementIndex index) {
    return plan.elements.Ranks.Rank(plan, layer, index);
}

platform::Status ClearElementMarks(Plan& plan, LayerIndex layer) {
    if (platform::Status s = CheckLayer(layer); !s) return s;
    ElementStore& s = plan.elements;
    for (ElementIndex i : LayerElements(plan, layer))
        s.At(i).Flags = static_cast<int16_t>(s.At(i).Flags & ~(FlagMark | FlagDeleteMark));
    return {};
}

platform::Status DeleteMarkedElements(Plan& plan, SheetRowStore& rows, LayerIndex layer) {
    if (platform::Status s = CheckLayer(layer); !s) return s;
    // Empties the list first, so it keeps no links to elements about to be deleted. The status can
    // be ignored because the layer was checked above.
    static_cast<void>(ClearPickList(plan, layer));
    ElementStore& s = plan.elements;
    platform::Status deleted;
    for (ElementIndex i : LayerElements(plan, layer))
        if ((s.At(i).Flags & FlagDeleteMark) != 0) deleted.Join(DeleteElement(plan, rows, i));
    return deleted;
}

// Lets gather fill an empty pick list, deletes what it picked, and then restores the earlier list
// without the elements gathered for deletion. With A, B, C listed and gather picking B and D, B
// and D go to deletion and the list ends as A, C.
platform::Status DeleteGathered(Plan& plan, SheetRowStore& rows, LayerIndex layer,
                                const std::function<platform::Status()>& gather) {
    if (platform::Status s = CheckLayer(layer); !s) return s;
    ElementStore& s = plan.elements;
    std::vector<ElementIndex> aside;
    std::vector<bool> seen(s.ElementPool.size());
    for (ElementIndex i : PickedElements(plan, layer)) {
        if (seen[i.slot()]) break;  // a list closed into a ring ends where it comes back
        seen[i.slot()] = true;
        aside.push_back(i);
    }
    // Only the head is reset; the old PickNext links may now be overwritten by gather, which is
    // why the order was copied to aside.
    s.PickHeads[layer] = ElementLayerHead{kNoElement, 0};
    s.Ranks.Relisted(layer);
    const platform::Status picked = gather();
    // Stays all false when gather fails, so the whole earlier list is put back.
    std::vector<bool> deleted(s.ElementPool.size());
    platform::Status done = picked;
    if (picked.ok()) {
        // Must be taken before DeletePickList, which leaves the list empty.
        deleted = PickedSlots(plan, layer);
        done = DeletePickList(plan, rows, layer);
    } else {
        // Drops whatever gather had picked before it failed, so none of it mixes with the restored
        // list.
        s.PickHeads[layer] = ElementLayerHead{kNoElement, 0};
        s.Ranks.Relisted(layer);
    }
    // Pushed back from the last, so that the list keeps its order.
    for (auto it = aside.rbegin(); it != aside.rend(); ++it)
        if (!deleted[it->slot()]) Push(s, layer, *it);
    return done;
}

}  // namespace model
