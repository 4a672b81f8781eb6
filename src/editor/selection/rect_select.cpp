/*
 * Lists the elements a rubber band encloses, without changing the plan or the selection. The
 * public functions differ in the layer they walk, the test an element must pass and the ring rule;
 * InRect does the rest. It orders the band's corners, walks the layer once, and for each match
 * checks either the element's own vertices or those of its whole ring.
 */
#include "editor/selection/rect_select.h"

#include <algorithm>
#include <span>

#include "editor/element_access.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry_boxes.h"
#include "model/records/kabe_types.h"
#include "sheet/engine/sheet_extents.h"

namespace editor {

namespace {

using model::ElementAt;
using model::Plan;
using model::PlanElement;
using model::Point;

enum class RingRule { WholeRing, EachElement };

// True for an element without vertices, since all_of holds on an empty range. That is how a group
// element passes and leaves the decision to its members.
bool VerticesInside(const PlanElement& e, const sheet::SheetRect& rect) {
    const std::span<const Point> v = ElementVertices(e);
    return std::all_of(v.begin(), v.end(), [&rect](Point p) { return sheet::IsPointInRect(rect, p); });
}

bool RingInside(const Plan& plan, model::ElementIndex head, const sheet::SheetRect& rect) {
    for (model::ElementIndex m : model::GroupRing(plan, head))
        if (!VerticesInside(ElementAt(plan, m), rect)) return false;
    return true;
}

template <typename Match>
std::vector<model::ElementIndex> InRect(const Plan& plan, model::LayerIndex layer, Point first, Point second,
                                        RingRule rule, Match match) {
    std::vector<model::ElementIndex> taken;
    model::RectRecord r{first.x, first.y, second.x, second.y};
    // The corners come in the order they were dragged, while the inside test needs left before
    // right and top before bottom. False means a band without area.
    if (!model::NormalizeRect(r)) return taken;
    const sheet::SheetRect rect{r.x1, r.y1, r.x2, r.y2};
    for (model::ElementIndex i : model::LayerElements(plan, layer)) {
        const PlanElement& e = ElementAt(plan, i);
        // In a ring only the head's match counts: members are tested for position in RingInside,
        // not for kind.
        if (!match(e)) continue;
        bool inside = false;
        if (rule == RingRule::EachElement || e.GroupNext == model::kNoElement) {
            // A grouped element with a parent reaches neither branch, so `inside` stays false.
            // This keeps a ring from being listed once by its head and again by a member, which
            // would toggle it twice.
            inside = VerticesInside(e, rect);
        } else if (e.GroupParent == model::kNoElement) {
            inside = RingInside(plan, i, rect);
        }
        if (inside) taken.push_back(i);
    }
    return taken;
}

}  // namespace

std::vector<model::ElementIndex> InRectOfKind(const Plan& plan, model::LayerIndex layer,
                                              model::ElementKind kind, Point first, Point second) {
    return InRect(plan, layer, first, second, RingRule::WholeRing,
                  [kind](const PlanElement& e) { return kind == kAnyKind || e.Kind() == kind; });
}

std::vector<model::ElementIndex> InRectOfKindSub(const Plan& plan, model::LayerIndex layer,
                                                 model::ElementKind kind, int16_t subType, Point first,
                                                 Point second) {
    return InRect(plan, layer, first, second, RingRule::WholeRing, [kind, subType](const PlanElement& e) {
        return kind == kAnyKind || (e.Kind() == kind && e.SubType == subType);
    });
}

std::vector<model::ElementIndex> HasiraInRect(const Plan& plan, model::FloorIndex floor, Point first,
                                              Point second) {
    const auto& walls = plan.records.KabeRecords;
    return InRect(plan, model::KaiToGaisyuLayer(floor), first, second, RingRule::WholeRing,
                  [&walls](const PlanElement& e) {
                      const model::KabeRecord* r = KindRecordOf(walls, e);
                      // The record is looked up before the kind is known, so it is read only once
                      // the kind is a wall and the pointer is not null.
                      return e.Kind() == model::KindKabe && r != nullptr &&
                             model::IsHasiraKind(r->Type, model::HasiraQuery::AllColumns);
                  });
}

std::vector<model::ElementIndex> YaneInRect(const Plan& plan, model::FloorIndex floor, Point first,
                                            Point second) {
    return InRect(plan, model::LayerYane, first, second, RingRule::EachElement,
                  [floor](const PlanElement& e) {
                      return e.Kind() == model::KindYaneFace && e.SubTypeFloor() == floor && e.Generated == 0;
                  });
}

}  // namespace editor
