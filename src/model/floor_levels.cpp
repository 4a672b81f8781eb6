/*
 * Turns the fractional levels of the property record into whole floor levels, and maps floors to
 * layers and back. A storey's level is measured at its top, so the surface a storey stands on is
 * the level of the floor below it; floor 1 stands on the foundation level plus DodaiHeight. Roof
 * heights are added to the same levels.
 */
#include "model/floor_levels.h"

#include <cmath>
#include <limits>

#include "model/geometry/geometry_planes.h"
#include "model/plan.h"
#include "platform/numbers.h"

namespace model {

namespace {

// Nearest Long, halves to even; values beyond the range saturate rather than wrap.
int32_t ToLong(double v) {
    // NaN passes neither range test below, and converting it to an integer is undefined, so it has
    // to be caught first.
    if (std::isnan(v)) return 0;
    const double r = platform::RoundHalfEven(v);
    if (r >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (r <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

float LevelValue(const Plan& plan, FloorIndex k) {
    const BukkenRecord& b = plan.BukkenData;
    switch (k.value()) {
        case 0:
            return b.Kiso;
        case 1:
            return b.Noki1;
        case 2:
            return b.Noki2;
        case 3:
            return b.Noki3;
        default:
            return 0.0f;
    }
}

}  // namespace

int32_t GetKaiLevel(const Plan& plan, FloorIndex k) {
    return ToLong(LevelValue(plan, k));
}

// Subtracts before rounding, so the result can differ by 1 from the difference of two GetKaiLevel
// values: levels 400.4 and 3300.6 give 2900, while the rounded levels differ by 2901.
int32_t GetKaiHeight(const Plan& plan, FloorIndex k) {
    if (k == kFoundation) return ToLong(plan.BukkenData.Kiso);
    if (!IsStorey(k)) return 0;
    const float height = LevelValue(plan, k) - LevelValue(plan, FloorBelow(k));
    return ToLong(height);
}

int32_t GetKaiFloorLevel(const Plan& plan, FloorIndex n) {
    if (n == kFloor1) return GetKaiLevel(plan, kFoundation) + plan.DodaiHeight;
    return GetKaiLevel(plan, FloorBelow(n));
}

// A floor other than 1 or 2 gets the third layer, so a floor that may lie outside the storeys
// needs IsStorey first.
LayerIndex KaiToRoomLayer(FloorIndex k) {
    return k == kFloor1 ? LayerRoom1 : k == kFloor2 ? LayerRoom2 : LayerRoom3;
}

LayerIndex KaiToTateguLayer(FloorIndex k) {
    return k == kFloor1 ? LayerTategu1 : k == kFloor2 ? LayerTategu2 : LayerTategu3;
}

LayerIndex KaiToGaisyuLayer(FloorIndex k) {
    return k == kFloor1 ? LayerGaisyu1 : k == kFloor2 ? LayerGaisyu2 : LayerGaisyu3;
}

FloorIndex LayerToKai(LayerIndex layer) {
    switch (layer.value()) {
        case LayerRoom1:
        case LayerTategu1:
        case LayerGaisyu1:
        case LayerGaikou:
            return kFloor1;
        case LayerRoom2:
        case LayerTategu2:
        case LayerGaisyu2:
            return kFloor2;
        case LayerRoom3:
        case LayerTategu3:
        case LayerGaisyu3:
            return kFloor3;
        default:
            // The foundation also stands for a layer tied to no storey; ElementKai depends on this
            // to fall back to the floor kept in the subtype.
            return kFoundation;
    }
}

FloorIndex ElementKai(const Plan& plan, ElementIndex element) {
    if (element == kNoElement) return kFoundation;
    const PlanElement& e = plan.elements.At(element);
    const FloorIndex kai = LayerToKai(e.Layer);
    return kai != kFoundation ? kai : e.SubTypeFloor();
}

int32_t YaneFaceHeightAt(const Plan& plan, Point p, ElementIndex element) {
    const PlanElement& e = plan.elements.At(element);
    // The element must be a roof face, since its KindIndex is used directly as an index into the
    // roof face records.
    const auto& plane = plan.records.YaneFaceRecords[e.KindIndex].Plane;
    const double z = PlaneZAt(FacePlane{plane[0], plane[1], plane[2], plane[3]}, p);
    return ToLong(z + GetKaiLevel(plan, e.SubTypeFloor()));
}

LayerIndex LayerForKai(LayerIndex layer, FloorIndex k) {
    // Needs the three layers of a family to be numbered in sequence, with no other layer between
    // them.
    const auto in = [layer](LayerIndex first, LayerIndex last) { return layer >= first && layer <= last; };
    if (in(LayerRoom1, LayerRoom3)) return KaiToRoomLayer(k);
    if (in(LayerTategu1, LayerTategu3)) return KaiToTateguLayer(k);
    if (in(LayerGaisyu1, LayerGaisyu3)) return KaiToGaisyuLayer(k);
    return layer;
}

}  // namespace model
