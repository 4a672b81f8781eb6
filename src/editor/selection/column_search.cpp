/*
 * Finds the column a pointer position means, by the distance to each column's first point.
 * PickHasira turns the zoom into a tolerance and PickHasiraWithin does the search: the given layer
 * first, then, for the two upper wall layers, the through columns standing on lower ones. The
 * returned element can therefore belong to another layer than the one asked for.
 */
#include "editor/selection/column_search.h"

#include <initializer_list>

#include "editor/element_access.h"
#include "editor/selection/nearest_search.h"
#include "model/element_chain.h"
#include "model/geometry/geometry.h"
#include "model/records/kabe_types.h"

namespace editor {

namespace {

using model::Plan;
using model::PlanElement;

// The wall type of a wall line, or -1 when it has no record.
int16_t WallType(const Plan& plan, const PlanElement& e) {
    const model::KabeRecord* r = KindRecordOf(plan.records.KabeRecords, e);
    return r == nullptr ? -1 : r->Type;
}

// Returns the first match in layer order, not the nearest one. With a tolerance of 100, a column
// 80 away that comes earlier in the layer wins over one 10 away, and one exactly 100 away is no
// match.
template <typename IsWanted>
model::ElementIndex FirstColumnNear(const Plan& plan, model::Point p, model::LayerIndex layer,
                                    int32_t tolerance, IsWanted wanted) {
    for (model::ElementIndex i : model::LayerElements(plan, layer)) {
        const PlanElement& e = model::ElementAt(plan, i);
        if (e.Kind() != model::KindKabe || e.Points.empty() || !wanted(WallType(plan, e))) continue;
        if (model::Distance(e.Points[0], p) < tolerance) return i;
    }
    return model::kNoElement;
}

model::ElementIndex ThroughColumnNear(const Plan& plan, model::Point p, model::LayerIndex layer,
                                      int32_t tolerance, std::initializer_list<int16_t> types) {
    // The captured list only refers to the caller's braces, which last until the call returns, so
    // this predicate must not be stored.
    return FirstColumnNear(plan, p, layer, tolerance, [types](int16_t type) {
        for (int16_t t : types)
            if (type == t) return true;
        return false;
    });
}

}  // namespace

model::ElementIndex PickHasira(const Plan& plan, model::Point p, model::LayerIndex layer, double zoomX) {
    return PickHasiraWithin(plan, p, layer, DefaultPickTolerance(zoomX));
}

model::ElementIndex PickHasiraWithin(const Plan& plan, model::Point p, model::LayerIndex layer,
                                     int32_t tolerance) {
    using namespace model;
    model::ElementIndex found = FirstColumnNear(
        plan, p, layer, tolerance, [](int16_t type) { return IsHasiraKind(type, HasiraQuery::AllColumns); });
    if (found != model::kNoElement) return found;
    // A through column of either length on floor 1 reaches floor 2, so both types count here.
    if (layer == LayerGaisyu2)
        return ThroughColumnNear(plan, p, LayerGaisyu1, tolerance,
                                 {KabeTypeToosiHasira2, KabeTypeToosiHasira3});
    if (layer == LayerGaisyu3) {
        // From floor 1 only the three-floor type gets this far up; a two-floor column reaches
        // floor 3 only when it stands on floor 2, which the next search covers.
        found = ThroughColumnNear(plan, p, LayerGaisyu1, tolerance, {KabeTypeToosiHasira3});
        if (found != model::kNoElement) return found;
        return ThroughColumnNear(plan, p, LayerGaisyu2, tolerance, {KabeTypeToosiHasira2});
    }
    return model::kNoElement;
}

}  // namespace editor
