/*
 * Builds, walks and splits the rings that hold groups together. A ring is a circular list through
 * GroupNext that starts at the group element; a nested group's members follow their own head in
 * the same ring, and GroupParent tells whose member each one is. Grouping splices the runs of the
 * selected elements into one ring, and dissolving cuts a ring back into those runs. The functions
 * that act on the selection first gather element indices from the pick lists and then work on that
 * copy.
 */
#include "editor/group_rings.h"

#include <vector>

#include "editor/element_delete.h"
#include "editor/selection_lists.h"
#include "model/element_chain.h"
#include "model/element_store.h"

namespace editor {

namespace {

using model::ElementAt;
using model::Plan;
using model::PlanElement;

// True for an element in no ring, whatever its GroupParent holds, and for the head of an outermost
// ring.
bool IsTopLevel(const PlanElement& e) {
    return e.GroupNext == -1 || e.GroupParent == -1;
}

template <typename Match>
std::vector<int16_t> SelectedWhere(const Plan& plan, Match match) {
    std::vector<int16_t> found;
    for (int16_t layer = kFirstPickLayer; layer <= kLastPickLayer; ++layer)
        for (int16_t i : model::PickedElements(plan, layer))
            if (match(ElementAt(plan, i))) found.push_back(i);
    return found;
}

// The element heading the outermost ring: GroupParent followed upward.
int16_t RingHead(const Plan& plan, int16_t element) {
    int16_t top = element;
    // The step count is bounded by the pool size, so parent links that form a loop cannot hang the
    // walk.
    for (size_t steps = 0; steps < plan.elements.ElementPool.size(); ++steps) {
        const int16_t parent = ElementAt(plan, top).GroupParent;
        if (!model::IsElementSlot(plan, parent)) break;
        top = parent;
    }
    return top;
}

}  // namespace

int16_t MakeGroup(Plan& plan, int16_t layer) {
    const std::vector<int16_t> members = SelectedWhere(plan, IsTopLevel);
    // Both returns of -1 come before any link is changed, so existing rings stay as they were.
    if (members.empty()) return -1;
    const int16_t g = model::NewElement(plan, layer);
    if (g == -1) return -1;
    PlanElement& group = ElementAt(plan, g);
    group.Flags = model::KindGroup;
    group.Count = 0;
    group.Points = {model::Point{}};
    int16_t tail = g;
    for (int16_t m : members) {
        ElementAt(plan, tail).GroupNext = m;
        // The tail is looked up before GroupParent is set: afterwards the upward walk would reach
        // g, whose ring is not closed yet. With A alone and B heading B, C, the result is g, A, B,
        // C and back to g; A and B get parent g, while C keeps B.
        const int16_t memberTail = GetGroupTail(plan, m);
        ElementAt(plan, m).GroupParent = g;
        tail = memberTail;
    }
    ElementAt(plan, tail).GroupNext = g;
    ElementAt(plan, g).GroupParent = -1;
    return g;
}

int16_t GetGroupTail(const Plan& plan, int16_t element) {
    if (ElementAt(plan, element).GroupNext == -1) return element;
    int16_t tail = element;
    // The walk starts at the outermost head, so a nested element yields the last element of the
    // whole ring, not of its own run.
    for (int16_t m : model::GroupRing(plan, RingHead(plan, element))) tail = m;
    return tail;
}

// For g, A, B, C with C a member of B, the first loop clears the parents of A and B only. The
// second then sets A's GroupNext to -1 and links C back to B, which leaves B heading a ring of its
// own.
void DissolveRing(Plan& plan, int16_t head) {
    const int16_t first = ElementAt(plan, head).GroupNext;
    if (!model::IsElementSlot(plan, first)) return;
    for (int16_t m : model::GroupRing(plan, first)) {
        if (m == head) break;
        if (ElementAt(plan, m).GroupParent == head) ElementAt(plan, m).GroupParent = -1;
    }
    // Each run starts at a former direct member; the run's last element closes it on that member, and a
    // member without a run of its own leaves the ring.
    int16_t owner = -1;
    size_t run = 0;
    int16_t c = first;
    for (size_t steps = 0; c != head && steps < plan.elements.ElementPool.size(); ++steps) {
        PlanElement& ce = ElementAt(plan, c);
        // Read before the link is overwritten, since the walk continues from it.
        const int16_t d = ce.GroupNext;
        if (ce.GroupParent == -1) {
            owner = c;
            run = 0;
        }
        if (!model::IsElementSlot(plan, d)) {
            ce.GroupNext = -1;
            break;
        }
        // A next element without a parent starts a new run. The head ends the last run the same
        // way, which relies on its own GroupParent being -1.
        if (ElementAt(plan, d).GroupParent == -1) {
            ce.GroupNext = run > 0 ? owner : -1;
        } else {
            ++run;
        }
        c = d;
    }
    ElementAt(plan, head).GroupNext = -1;
}

void UnGroupSelected(Plan& plan, model::SheetRowStore& rows) {
    // Nested groups fail the GroupParent test, so one call takes only the outermost level.
    const std::vector<int16_t> groups = SelectedWhere(plan, [](const PlanElement& e) {
        return e.GroupNext != -1 && e.GroupParent == -1 && e.Kind() == model::KindGroup;
    });
    for (int16_t g : groups) DeleteElementOutOfGroup(plan, rows, g);
}

// GroupParent is not tested, so a nested group of the kind counts as well.
bool HasSelectedGroup(const Plan& plan, int16_t kind) {
    return !SelectedWhere(plan, [kind](const PlanElement& e) {
                return e.Kind() == kind && e.GroupNext != -1;
            }).empty();
}

}  // namespace editor
