/*
 * Finds the wall element that stands as a column near a point and returns its element index, or
 * -1. The asked layer is searched first with every column type; only when that fails are
 * LayerGaisyu1 and LayerGaisyu2 tried for through columns, so the index returned may belong to
 * another layer than the one asked for.
 */
#include "editor/column_search.h"

#include <initializer_list>

#include "editor/element_access.h"
#include "editor/nearest_search.h"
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

template <typename IsWanted>
int16_t FirstColumnNear(const Plan& plan, model::Point p, int16_t layer, int32_t tolerance, IsWanted wanted) {
    for (int16_t i : model::LayerElements(plan, layer)) {
        const PlanElement& e = model::ElementAt(plan, i);
        if (e.Kind() != model::KindKabe || e.Points.empty() || !wanted(WallType(plan, e))) continue;
        // The first hit in layer order wins, not the nearest. Only the start point counts, and the
        // limit is exclusive: with a tolerance of 10, a distance of 10 misses.
        if (model::Distance(e.Points[0], p) < tolerance) return i;
    }
    return -1;
}

int16_t ThroughColumnNear(const Plan& plan, model::Point p, int16_t layer, int32_t tolerance,
                          std::initializer_list<int16_t> types) {
    // The capture copies only the list's view; its values live until the caller's full expression
    // ends, so the lambda must not be kept.
    return FirstColumnNear(plan, p, layer, tolerance, [types](int16_t type) {
        for (int16_t t : types)
            if (type == t) return true;
        return false;
    });
}

}  // namespace

int16_t PickHasira(const Plan& plan, model::Point p, int16_t layer, double zoomX) {
    return PickHasiraWithin(plan, p, layer, DefaultPickTolerance(zoomX));
}

int16_t PickHasiraWithin(const Plan& plan, model::Point p, int16_t layer, int32_t tolerance) {
    using namespace model;
    int16_t found = FirstColumnNear(plan, p, layer, tolerance,
                                    [](int16_t type) { return IsHasiraKind(type, HasiraQuery::AllColumns); });
    if (found != -1) return found;
    if (layer == LayerGaisyu2)
        return ThroughColumnNear(plan, p, LayerGaisyu1, tolerance,
                                 {KabeTypeToosiHasira2, KabeTypeToosiHasira3});
    if (layer == LayerGaisyu3) {
        // From LayerGaisyu3, a KabeTypeToosiHasira2 column is accepted on LayerGaisyu2 but not on
        // LayerGaisyu1.
        found = ThroughColumnNear(plan, p, LayerGaisyu1, tolerance, {KabeTypeToosiHasira3});
        if (found != -1) return found;
        return ThroughColumnNear(plan, p, LayerGaisyu2, tolerance, {KabeTypeToosiHasira2});
    }
    return -1;
}

}  // namespace editor
