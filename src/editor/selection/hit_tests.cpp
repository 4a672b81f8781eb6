/*
 * Answers pointer and lookup queries on a plan it only reads. The polygon picks differ just in the
 * condition they hand to FirstInside, which takes candidates near the point and settles each with
 * the exact polygon test. Roof parts go another way: their records are turned into a rectangle on
 * the base line, and the point is tested against that. The remaining finders compare kind, and in
 * some cases subtype, along a layer's list or its pick list. A search that finds nothing returns
 * kNoElement.
 */
#include "editor/selection/hit_tests.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "editor/element_access.h"
#include "model/element_chain.h"
#include "model/geometry/line_rect.h"
#include "model/geometry/polygon_offset.h"
#include "model/near_elements.h"
#include "platform/numbers.h"
#include "platform/polygon_region.h"

namespace editor {

namespace {

using model::ElementAt;
using model::Plan;
using model::PlanElement;
using model::Point;

// A pixel whose centre lies inside lies at most one unit outside the points' box.
constexpr int64_t kInsideReach = 1;

// Returns the first candidate that satisfies both the condition and the polygon test. Returning
// false from the visitor moves on to the next candidate, returning true ends the search.
template <typename Match>
model::ElementIndex FirstInside(const Plan& plan, Point p, model::LayerIndex layer, Match match) {
    model::ElementIndex found = model::kNoElement;
    model::ForElementsNear(plan, layer, p, kInsideReach, [&](model::ElementIndex i) {
        const PlanElement& e = ElementAt(plan, i);
        // The cheap condition comes first, so the polygon is tested only for elements that could
        // be the answer. Being near the point is not enough: a point in the notch of an L-shaped
        // outline is within its box but not inside it.
        if (!match(e) || !IsInsideElementPolygon(e, p)) return false;
        found = i;
        return true;
    });
    return found;
}

// The rectangle PickYaneBuhin tests, in plan units. Of the parts handled here only the chimney
// sets a length of its own.
struct Footprint {
    int32_t length = 0;  // 0: the base line's length
    int32_t depth = 0;
};

// A part whose record is missing, or whose sizes give no 32-bit footprint, has none and is passed over.
bool DoumaFootprint(const model::DoumaRecord& d, Footprint& f) {
    // Koubai is rise per 10 of run, taken over half the width: Width 2000 and Koubai 5 rise by
    // 500. With Height 1000 the reach is 1500, and a YaneKoubai of 2 makes the depth 750.
    const std::optional<int32_t> rise = platform::ToInt32(d.Width / 2.0 * d.Koubai / 10);
    if (!rise) return false;
    const double reach = double(d.Height) + *rise;
    // A roof slope of 0 cannot be divided by; the reach itself then serves as the depth.
    const std::optional<int32_t> depth = platform::ToInt32(d.YaneKoubai != 0 ? reach / d.YaneKoubai : reach);
    if (!depth) return false;
    f = {0, *depth};
    return true;
}

bool RoofWindowFootprint(const model::RoofWindowRecord& w, Footprint& f) {
    const double k = w.YaneKoubai;
    // Height is measured along the slope and shortened to its plan length: with k 0.75 the root is
    // 1.25, so 1000 becomes 800. The root is at least 1, so a flat roof keeps the full height.
    const std::optional<int32_t> depth = platform::ToInt32(w.Height / std::sqrt(k * k + 1));
    if (!depth) return false;
    f = {0, *depth};
    return true;
}

// Chooses the rule by kind. A chimney is a square of its Size; any other kind than these three has
// no footprint, so the caller skips it.
bool RoofPartFootprint(const Plan& plan, const PlanElement& e, Footprint& f) {
    const model::KindRecordTables& r = plan.records;
    const model::ElementKind kind = e.Kind();
    if (kind == model::KindDouma) {
        const model::DoumaRecord* d = KindRecordOf(r.DoumaRecords, e);
        return d != nullptr && DoumaFootprint(*d, f);
    }
    if (kind == model::KindEntotu) {
        const model::EntotuRecord* c = KindRecordOf(r.EntotuRecords, e);
        if (c == nullptr) return false;
        f = {c->Size, c->Size};
        return true;
    }
    if (kind == model::KindRoofWindow) {
        const model::RoofWindowRecord* w = KindRecordOf(r.RoofWindowRecords, e);
        return w != nullptr && RoofWindowFootprint(*w, f);
    }
    return false;
}

}  // namespace

// The winding rule keeps a part that the outline circles twice inside, where an even-odd rule
// would leave a hole.
bool IsInsideElementPolygon(const PlanElement& e, Point p) {
    return platform::PolygonContains(ElementVertices(e), platform::FillRule::Winding, p.x, p.y);
}

model::ElementIndex PickElement(const Plan& plan, Point p, model::LayerIndex layer) {
    return FirstInside(plan, p, layer, [](const PlanElement&) { return true; });
}

model::ElementIndex PickElementOfKind(const Plan& plan, Point p, model::LayerIndex layer,
                                      model::ElementKind kind) {
    return FirstInside(plan, p, layer, [kind](const PlanElement& e) { return e.Kind() == kind; });
}

// A generated element does not block the pick: the search goes on to a matching one beneath it.
model::ElementIndex PickElementOfSub(const Plan& plan, Point p, model::LayerIndex layer, int16_t subType) {
    return FirstInside(plan, p, layer,
                       [subType](const PlanElement& e) { return e.SubType == subType && e.Generated == 0; });
}

model::ElementIndex PickElementOfKindSub(const Plan& plan, Point p, model::LayerIndex layer,
                                         model::ElementKind kind, int16_t subType) {
    return FirstInside(plan, p, layer, [kind, subType](const PlanElement& e) {
        return e.Kind() == kind && e.Generated == 0 && e.SubType == subType;
    });
}

// Walks the whole layer because a footprint can extend well beyond the element's own points; a
// search by point boxes with a reach of one unit would miss it.
model::ElementIndex PickYaneBuhin(const Plan& plan, Point p, model::FloorIndex floor) {
    for (model::ElementIndex i : model::LayerElements(plan, model::LayerYaneParts)) {
        const PlanElement& e = ElementAt(plan, i);
        Footprint f;
        // The order matters: two points must exist before Points[1] is read below, and the last
        // test fills in the footprint used there.
        if (e.SubTypeFloor() != floor || e.Points.size() < 2 || !RoofPartFootprint(plan, e, f)) continue;
        if (model::IsPointInLineRect(p, e.Points[0], e.Points[1], f.length, f.depth)) return i;
    }
    return model::kNoElement;
}

// The index comes from the caller, not from a list walk, so it is checked before the element is
// read. On a square of side 1000 with positive area, a point 50 inside an edge fails at offset
// 100, and one 50 outside an edge passes at offset -100.
bool IsPointInElement(const Plan& plan, model::ElementIndex element, int16_t offset, Point p) {
    if (!model::IsElementSlot(plan, element)) return false;
    return model::PointInElementPolygon(ElementVertices(ElementAt(plan, element)), offset, p.x, p.y);
}

model::ElementIndex FindKindElement(const Plan& plan, model::LayerIndex layer, model::ElementKind kind,
                                    int16_t subType) {
    return FindNextKindElement(plan, plan.elements.LayerHeads[layer].Head, kind, subType);
}

// To go on after a match, pass the element that follows it; passing the match itself returns it
// again. Generated elements are found too, unlike in the point picks by subtype.
model::ElementIndex FindNextKindElement(const Plan& plan, model::ElementIndex start, model::ElementKind kind,
                                        int16_t subType) {
    for (model::ElementIndex i : model::LayerElementsFrom(plan, start)) {
        const PlanElement& e = ElementAt(plan, i);
        if (e.Kind() == kind && e.SubType == subType) return i;
    }
    return model::kNoElement;
}

// An element of the kind that is in the layer but not selected is not found.
model::ElementIndex GetFirstSelectedOfKind(const Plan& plan, model::LayerIndex layer,
                                           model::ElementKind kind) {
    for (model::ElementIndex i : model::PickedElements(plan, layer))
        if (ElementAt(plan, i).Kind() == kind) return i;
    return model::kNoElement;
}

}  // namespace editor
