/*
 * Removes elements from the plan without leaving links to them behind. Both deletes first take the
 * elements off the pick lists through UnlistWhere, then undo their ring links, and only then let
 * the element store free the slots. DeleteElementOutOfGroup repairs the ring around one element,
 * while DeleteGroupInSelect needs no repair because the whole ring goes.
 */
#include "editor/selection/element_delete.h"

#include <vector>

#include "editor/selection/group_rings.h"
#include "editor/selection/selection_lists.h"
#include "model/element_chain.h"
#include "model/element_store.h"

namespace editor {

namespace {

using model::ElementAt;
using model::Plan;

// One pass over each pick list, relinking around the entries that go.
template <typename Goes>
void UnlistWhere(Plan& plan, Goes goes) {
    for (model::LayerIndex layer = kFirstPickLayer; layer <= kLastPickLayer; ++layer) {
        model::ElementLayerHead& pick = plan.elements.PickHeads[layer];
        if (pick.Count <= 0) continue;
        plan.elements.Ranks.Relisted(layer);
        model::ElementIndex kept = model::kNoElement;
        for (model::ElementIndex i : model::PickedElements(plan, layer)) {
            if (!goes(i)) {
                kept = i;
                continue;
            }
            // The removed entry keeps its own PickNext and kept does not move, so runs of removed
            // entries work: dropping A and B from A, B, C sets the head to B, then to C.
            const model::ElementIndex next = ElementAt(plan, i).PickNext;
            if (kept == model::kNoElement) {
                pick.Head = next;
            } else {
                ElementAt(plan, kept).PickNext = next;
            }
            --pick.Count;
        }
    }
}

void LeaveRing(Plan& plan, model::ElementIndex element) {
    model::PlanElement& e = ElementAt(plan, element);
    if (e.GroupNext == model::kNoElement) {
        e.GroupParent = model::kNoElement;
        return;
    }
    const model::ElementIndex owner = e.GroupParent;
    // No owner means the element heads its ring, so there is nobody to hand its members to and the
    // ring is split up instead.
    if (!model::IsElementSlot(plan, owner)) {
        DissolveRing(plan, element);
        e.GroupParent = model::kNoElement;
        return;
    }
    // In the ring g, a, b where b belongs to a, deleting a makes g the parent of b here, and the
    // splice below then links g to b. The walk has to finish before any GroupNext changes.
    model::ElementIndex before = model::kNoElement;
    for (model::ElementIndex m : model::GroupRing(plan, element)) {
        if (m == element) continue;
        if (ElementAt(plan, m).GroupNext == element) before = m;
        if (ElementAt(plan, m).GroupParent == element) ElementAt(plan, m).GroupParent = owner;
    }
    if (before != model::kNoElement) ElementAt(plan, before).GroupNext = e.GroupNext;
    e.GroupNext = model::kNoElement;
    e.GroupParent = model::kNoElement;
    model::PlanElement& o = ElementAt(plan, owner);
    // When the last member has gone, the splice leaves the owner pointing at itself; clearing that
    // makes it an ordinary single element again.
    if (o.GroupNext == owner && o.GroupParent == model::kNoElement) o.GroupNext = model::kNoElement;
}

}  // namespace

platform::Status DeleteElementOutOfGroup(Plan& plan, model::SheetRowStore& rows,
                                         model::ElementIndex element) {
    if (!model::IsElementSlot(plan, element)) return {};
    UnlistWhere(plan, [element](model::ElementIndex i) { return i == element; });
    LeaveRing(plan, element);
    return model::DeleteElement(plan, rows, element);
}

platform::Status DeleteGroupInSelect(Plan& plan, model::SheetRowStore& rows, model::ElementIndex element) {
    if (!model::IsElementSlot(plan, element)) return {};
    // The ring is collected in full before anything is unlinked, since the loop below clears the
    // very links the walk follows. The flags by slot let one pass over the pick lists drop all
    // members.
    std::vector<model::ElementIndex> ring;
    std::vector<bool> goes(plan.elements.ElementPool.size());
    for (model::ElementIndex m : model::GroupRing(plan, element)) {
        if (goes[m.slot()]) break;  // a damaged ring looping short of its head
        ring.push_back(m);
        goes[m.slot()] = true;
    }
    UnlistWhere(plan, [&goes](model::ElementIndex i) { return goes[i.slot()]; });
    platform::Status deleted;
    for (model::ElementIndex m : ring) {
        ElementAt(plan, m).GroupNext = model::kNoElement;
        ElementAt(plan, m).GroupParent = model::kNoElement;
        // A failure does not stop the loop, so the remaining members are still deleted.
        deleted.Join(model::DeleteElement(plan, rows, m));
    }
    return deleted;
}

}  // namespace editor
