/*
 * Deletes one element, or its whole group, from the plan without leaving links to it behind. The
 * pick lists are mended first, then the group ring, and model::DeleteElement comes last, because
 * the mending reads the links held in the elements themselves. An index that names no element slot
 * does nothing.
 */
#include "editor/element_delete.h"

#include <vector>

#include "editor/group_rings.h"
#include "editor/selection_lists.h"
#include "model/element_chain.h"
#include "model/element_store.h"

namespace editor {

namespace {

using model::ElementAt;
using model::Plan;

// One pass over each pick list, relinking around the entries that go.
template <typename Goes>
void UnlistWhere(Plan& plan, Goes goes) {
    for (int16_t layer = kFirstPickLayer; layer <= kLastPickLayer; ++layer) {
        model::ElementLayerHead& pick = plan.elements.PickHeads[static_cast<size_t>(layer)];
        if (pick.Count <= 0) continue;
        int16_t kept = -1;
        for (int16_t i : model::PickedElements(plan, layer)) {
            if (!goes(i)) {
                kept = i;
                // A dropped entry never becomes kept, so a run of them is bridged: in 4, 7, 9
                // without 7, element 4 links to 9 and Count falls from 3 to 2.
                continue;
            }
            const int16_t next = ElementAt(plan, i).PickNext;
            if (kept == -1) {
                pick.Head = next;
            } else {
                ElementAt(plan, kept).PickNext = next;
            }
            --pick.Count;
        }
    }
}

// Takes the element out of its ring and hands the members it parented to its own parent. Without a
// valid parent to take them over, the whole ring is dissolved.
void LeaveRing(Plan& plan, int16_t element) {
    model::PlanElement& e = ElementAt(plan, element);
    if (e.GroupNext == -1) {
        e.GroupParent = -1;
        return;
    }
    const int16_t owner = e.GroupParent;
    if (!model::IsElementSlot(plan, owner)) {
        DissolveRing(plan, element);
        e.GroupParent = -1;
        return;
    }
    int16_t before = -1;
    for (int16_t m : model::GroupRing(plan, element)) {
        if (m == element) continue;
        if (ElementAt(plan, m).GroupNext == element) before = m;
        if (ElementAt(plan, m).GroupParent == element) ElementAt(plan, m).GroupParent = owner;
    }
    // before is the member that pointed at the element; joining it to the element's successor
    // closes the ring again.
    if (before != -1) ElementAt(plan, before).GroupNext = e.GroupNext;
    e.GroupNext = -1;
    e.GroupParent = -1;
    model::PlanElement& o = ElementAt(plan, owner);
    // A parent left linked to itself, with no parent of its own, is a group of one and becomes a
    // plain element.
    if (o.GroupNext == owner && o.GroupParent == -1) o.GroupNext = -1;
}

}  // namespace

void DeleteElementOutOfGroup(Plan& plan, model::SheetRowStore& rows, int16_t element) {
    if (!model::IsElementSlot(plan, element)) return;
    UnlistWhere(plan, [element](int16_t i) { return i == element; });
    LeaveRing(plan, element);
    model::DeleteElement(plan, rows, element);
}

void DeleteGroupInSelect(Plan& plan, model::SheetRowStore& rows, int16_t element) {
    if (!model::IsElementSlot(plan, element)) return;
    std::vector<int16_t> ring;
    // Marks by element index, so one pass over the pick lists drops the whole group.
    std::vector<bool> goes(plan.elements.ElementPool.size());
    for (int16_t m : model::GroupRing(plan, element)) {
        if (goes[static_cast<size_t>(m)]) break;  // a damaged ring looping short of its head
        ring.push_back(m);
        goes[static_cast<size_t>(m)] = true;
    }
    UnlistWhere(plan, [&goes](int16_t i) { return goes[static_cast<size_t>(i)]; });
    // The members were collected beforehand because this loop clears the links the ring walk
    // follows.
    for (int16_t m : ring) {
        ElementAt(plan, m).GroupNext = -1;
        ElementAt(plan, m).GroupParent = -1;
        model::DeleteElement(plan, rows, m);
    }
}

}  // namespace editor
