/*
 * Builds, splits and queries groups, which are kept as rings. GroupNext links a whole group,
 * nested groups included, into one flat ring, and GroupParent names the element each member
 * directly belongs to; the outermost head has none. A nested group's members follow it directly in
 * the ring, and both MakeGroup and DissolveRing depend on that order. Ungrouping goes through
 * DeleteElementOutOfGroup, which calls back into DissolveRing for a head.
 */
#include "editor/selection/group_rings.h"

#include <vector>

#include "editor/editor_log.h"
#include "editor/selection/element_delete.h"
#include "editor/selection/selection_lists.h"
#include "model/element_chain.h"
#include "model/element_store.h"
#include "platform/log.h"

namespace editor {

namespace {

using model::ElementAt;
using model::Plan;
using model::PlanElement;

// True for an element in no ring and for the head of an outermost ring. Members are left out
// because they come along with their head.
bool IsTopLevel(const PlanElement& e) {
    return e.GroupNext == model::kNoElement || e.GroupParent == model::kNoElement;
}

template <typename Match>
std::vector<model::ElementIndex> SelectedWhere(const Plan& plan, Match match) {
    std::vector<model::ElementIndex> found;
    for (model::LayerIndex layer = kFirstPickLayer; layer <= kLastPickLayer; ++layer)
        for (model::ElementIndex i : model::PickedElements(plan, layer))
            if (match(ElementAt(plan, i))) found.push_back(i);
    return found;
}

// The element heading the outermost ring: GroupParent followed upward.
model::ElementIndex RingHead(const Plan& plan, model::ElementIndex element) {
    model::ElementIndex top = element;
    // The step limit ends the climb even if damaged parents form a loop.
    for (size_t steps = 0; steps < plan.elements.ElementPool.size(); ++steps) {
        const model::ElementIndex parent = ElementAt(plan, top).GroupParent;
        if (!model::IsElementSlot(plan, parent)) break;
        top = parent;
    }
    return top;
}

}  // namespace

model::ElementIndex MakeGroup(Plan& plan, model::LayerIndex layer) {
    const std::vector<model::ElementIndex> members = SelectedWhere(plan, IsTopLevel);
    if (members.empty()) return model::kNoElement;
    const model::ElementIndex g = model::NewElement(plan, layer);
    // Checked before any member is linked, so a failed allocation leaves the existing rings
    // untouched.
    if (g == model::kNoElement) return model::kNoElement;
    PlanElement& group = ElementAt(plan, g);
    group.Flags = model::KindCode(model::KindGroup);
    group.Count = 0;
    plan.elements.WritePoints(g) = {model::Point{}};
    model::ElementIndex tail = g;
    for (model::ElementIndex m : members) {
        ElementAt(plan, tail).GroupNext = m;
        // The tail must be read before m gets its new parent: afterwards RingHead would climb to
        // g, whose ring is not closed yet. Grouping a lone a and a group h holding b gives g, a,
        // h, b and back to g, with the tail moving from g to a to b.
        const model::ElementIndex memberTail = GetGroupTail(plan, m);
        ElementAt(plan, m).GroupParent = g;
        tail = memberTail;
    }
    ElementAt(plan, tail).GroupNext = g;
    ElementAt(plan, g).GroupParent = model::kNoElement;
    return g;
}

// An element in no ring is its own tail. For a ring it is the last element before the outermost
// head, whichever member is passed in.
model::ElementIndex GetGroupTail(const Plan& plan, model::ElementIndex element) {
    if (ElementAt(plan, element).GroupNext == model::kNoElement) return element;
    model::ElementIndex tail = element;
    for (model::ElementIndex m : model::GroupRing(plan, RingHead(plan, element))) tail = m;
    return tail;
}

void DissolveRing(Plan& plan, model::ElementIndex head) {
    const model::ElementIndex first = ElementAt(plan, head).GroupNext;
    if (!model::IsElementSlot(plan, first)) return;
    // Clearing the parents of the direct members first is what lets the second pass recognise
    // where a run starts; deeper members keep theirs.
    for (model::ElementIndex m : model::GroupRing(plan, first)) {
        if (m == head) break;
        if (ElementAt(plan, m).GroupParent == head) ElementAt(plan, m).GroupParent = model::kNoElement;
    }
    // Each run starts at a former direct member; the run's last element closes it on that member, and a
    // member without a run of its own leaves the ring.
    model::ElementIndex owner = model::kNoElement;
    size_t run = 0;
    model::ElementIndex c = first;
    for (size_t steps = 0; c != head && steps < plan.elements.ElementPool.size(); ++steps) {
        PlanElement& ce = ElementAt(plan, c);
        const model::ElementIndex d = ce.GroupNext;
        if (ce.GroupParent == model::kNoElement) {
            owner = c;
            run = 0;
        }
        if (!model::IsElementSlot(plan, d)) {
            ce.GroupNext = model::kNoElement;
            break;
        }
        if (ElementAt(plan, d).GroupParent == model::kNoElement) {
            // For g, a, h, b with b inside h: a is followed by a parentless h and has no run, so
            // it leaves the ring; h is followed by b, which counts as a run, and b then closes
            // back on h. The head's own missing parent is what ends the last run.
            ce.GroupNext = run > 0 ? owner : model::kNoElement;
        } else {
            ++run;
        }
        c = d;
    }
    ElementAt(plan, head).GroupNext = model::kNoElement;
}

void UnGroupSelected(Plan& plan, model::SheetRowStore& rows) {
    // Gathered before deleting, since each delete relinks the pick lists being walked. Only
    // outermost groups qualify, so one call removes one level and nested groups stay as groups of
    // their own.
    const std::vector<model::ElementIndex> groups = SelectedWhere(plan, [](const PlanElement& e) {
        return e.GroupNext != model::kNoElement && e.GroupParent == model::kNoElement &&
               e.Kind() == model::KindGroup;
    });
    // The group element is gone either way; a failure is its estimation rows left behind.
    for (model::ElementIndex g : groups)
        if (platform::Status s = DeleteElementOutOfGroup(plan, rows, g); !s.ok())
            platform::LogRefusal(LogCategory(), "ungrouping: deleting the estimation rows of a group",
                                 s.error());
}

// Unlike ungrouping, this also counts elements nested inside a ring, as it does not look at
// GroupParent.
bool HasSelectedGroup(const Plan& plan, model::ElementKind kind) {
    return !SelectedWhere(plan, [kind](const PlanElement& e) {
                return e.Kind() == kind && e.GroupNext != model::kNoElement;
            }).empty();
}

}  // namespace editor
