/*
 * Walks a layer's linked list for roof faces whose polygon holds a plan point, and picks the
 * lowest or highest by the height each slope gives there. FindYaneFaceAtPoint is a resumable step:
 * started at the successor of its last hit, it yields the next one. ExtremeYaneFaceAt drives it
 * through the roof layer and compares heights from BaseLineHeight.
 */
#include "model/yane_face_at.h"

#include <span>

#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"
#include "model/geometry/polygon_offset.h"
#include "model/plan.h"
#include "model/records/kind_records.h"

namespace model {

namespace {

int32_t BaseLineHeight(const Plan& plan, ElementIndex face, Point p, FloorIndex floor) {
    const YaneFaceRecord& r = plan.records.YaneFaceRecords[plan.elements.At(face).KindIndex];
    const int32_t level = GetKaiLevel(plan, floor) + r.BaseHeight;
    // A base line whose ends coincide has no direction to measure a distance from, so the face
    // counts as level.
    if (PointsEqual(r.BaseLine[0], r.BaseLine[1])) return level;
    return ScaledLineDistance(r.BaseLine[0], r.BaseLine[1], p, level, r.Koubai);
}

}  // namespace

ElementIndex FindYaneFaceAtPoint(const Plan& plan, ElementIndex start, Point p, FloorIndex kai,
                                 int16_t margin, bool orAbove) {
    // The walk also ends at an index the store does not hold, before At would be asked for it.
    for (ElementIndex i = start; i != kNoElement && plan.elements.Holds(i);
         i = plan.elements.At(i).LayerNext) {
        const PlanElement& e = plan.elements.At(i);
        if (e.Kind() != KindYaneFace) continue;
        if (!(e.SubTypeFloor() == kai || (orAbove && e.SubTypeFloor() > kai))) continue;
        if (PointInElementPolygon(ElementVertices(e), margin, p.x, p.y)) return i;
    }
    return kNoElement;
}

namespace {

// The first face found a little beyond its outline, then those well inside theirs; a tie keeps the
// earlier face.
ElementIndex ExtremeYaneFaceAt(const Plan& plan, Point p, FloorIndex floor, int16_t firstMargin,
                               bool highest) {
    // This first hit alone uses firstMargin; the later searches start behind it and use 5.
    ElementIndex best =
        FindYaneFaceAtPoint(plan, plan.elements.LayerHeads[LayerYane].Head, p, floor, firstMargin, false);
    if (best == kNoElement) return kNoElement;
    int32_t extreme = BaseLineHeight(plan, best, p, floor);
    for (ElementIndex i = FindYaneFaceAtPoint(plan, plan.elements.At(best).LayerNext, p, floor, 5, false);
         i != kNoElement; i = FindYaneFaceAtPoint(plan, plan.elements.At(i).LayerNext, p, floor, 5, false)) {
        const int32_t h = BaseLineHeight(plan, i, p, floor);
        // Strict comparison: for the lowest face and heights 3000, 2800, 2800 the second face is
        // returned.
        if (highest ? h > extreme : h < extreme) {
            extreme = h;
            best = i;
        }
    }
    return best;
}

}  // namespace

ElementIndex FindLowestYaneFaceAt(const Plan& plan, Point p, FloorIndex floor) {
    if (floor.value() <= 0) return kNoElement;
    return ExtremeYaneFaceAt(plan, p, floor, -5, false);
}

ElementIndex FindHighestYaneFaceAt(const Plan& plan, Point p, FloorIndex floor) {
    if (floor.value() == 0) return kNoElement;
    return ExtremeYaneFaceAt(plan, p, floor, 5, true);
}

}  // namespace model
