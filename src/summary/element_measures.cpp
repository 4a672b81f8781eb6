/*
 * Measures a single plan element without changing the plan. Membership is proved by walking the
 * element's layer chain back to the layer head, and the floor lookup rests on that walk. The
 * length inside the outline comes from putting the room and the floor outline into one segment
 * set, splitting it, dropping the outline's own pieces and summing the room pieces whose midpoint
 * lies in the region. Corner counting works on a bare vertex list, with an overload that fetches
 * the vertices of an element.
 */
#include "summary/element_measures.h"

#include <algorithm>

#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"
#include "model/geometry/polygon_offset.h"
#include "model/outline/floor_outline.h"
#include "model/outline/gaisyu_set.h"
#include "model/outline/gaisyu_set_steps.h"

namespace summary {

using model::Point;

namespace {

// Room edges lying on the outline count: the region is the outline grown by this much.
constexpr int16_t kOutlineReach = -5;

}  // namespace

model::LayerIndex ElementListLayer(const model::Plan& plan, model::ElementIndex element) {
    if (!model::IsElementSlot(plan, element)) return model::kNoLayer;
    const model::LayerIndex layer = model::ElementAt(plan, element).Layer;
    // The layer number is checked before it indexes LayerHeads below.
    if (layer.value() <= model::LayerFree || layer.value() >= model::kLayerHeadCount) return model::kNoLayer;
    // A freed slot keeps its old links; the element before it no longer points back.
    model::ElementIndex at = element;
    // The pool size bounds the walk, so links that form a ring run out of steps and give kNoLayer
    // instead of looping for ever.
    for (size_t steps = plan.elements.ElementPool.size(); steps > 0; --steps) {
        const model::ElementIndex previous = model::ElementAt(plan, at).LayerPrev;
        // The front of a chain counts only if the layer's head names it.
        if (previous == model::kNoElement)
            return plan.elements.LayerHeads[layer].Head == at ? layer : model::kNoLayer;
        if (!model::IsElementSlot(plan, previous) || model::ElementAt(plan, previous).LayerNext != at)
            return model::kNoLayer;
        at = previous;
    }
    return model::kNoLayer;
}

model::FloorIndex FindElementFloor(const model::Plan& plan, model::ElementIndex element) {
    const model::LayerIndex layer = ElementListLayer(plan, element);
    return layer >= model::LayerRoom1 && layer <= model::LayerRoom3 ? model::LayerToKai(layer)
                                                                    : model::kNoFloor;
}

double GetRoomLengthInGaisyu(const model::Plan& plan, model::ElementIndex element) {
    if (!model::IsElementSlot(plan, element)) return 0;
    const model::PlanElement& room = model::ElementAt(plan, element);
    if ((room.SubType & model::kRoomNotInOutline) == 0) return 0;
    if (room.Layer < model::LayerRoom1 || room.Layer > model::LayerRoom3) return 0;
    const model::ElementIndex outline = model::FindGaisyuElement(plan, model::LayerToKai(room.Layer));
    if (outline == model::kNoElement) return 0;
    const std::span<const Point> outlinePoints = ElementVertices(model::ElementAt(plan, outline));
    const platform::PolygonRegion region = model::MakePolygonRegion(outlinePoints, kOutlineReach);

    model::GaisyuSet set;
    model::InitGaisyu(set);
    model::AddGaisyuPolygon(set, ElementVertices(room), element.value());
    model::AddGaisyuPolygon(set, outlinePoints, outline.value());
    model::SplitGaisyuSegments(set);
    // Pieces carry the index of the element they came from, so this leaves the room's pieces
    // alone.
    model::RemoveGaisyuTag(set, outline.value());
    double sum = 0;
    Point p1, p2;
    while (model::PopGaisyuSegment(set, p1, p2)) {
        // The midpoint decides for the whole piece. The sum is taken in 64 bits because two 32-bit
        // coordinates can overflow; 0 and 455 give 227.
        const int32_t x = static_cast<int32_t>((int64_t{p1.x} + p2.x) / 2);
        const int32_t y = static_cast<int32_t>((int64_t{p1.y} + p2.y) / 2);
        if (model::PointInRegion(region, x, y)) sum += model::Distance(p1, p2);
    }
    model::EraseGaisyu(set);
    return sum / 1000;
}

int16_t CountPolygonCorners(std::span<const Point> polygon, int16_t mode) {
    if (mode != 1 && mode != 2) return -1;
    const size_t n = polygon.size();
    if (n == 0) return 0;
    int16_t turning = 0, other = 0;
    Point cur = polygon[0];
    model::Vector back, ahead;
    // `back` points from the current vertex to the one before it; for vertex 0 that is the last
    // vertex.
    model::UnitDirection(cur, polygon[n - 1], back);
    for (size_t i = 1; i <= n; ++i) {
        const Point next = polygon[i % n];
        model::UnitDirection(cur, next, ahead);
        // For the square (0,0), (1000,0), (1000,1000), (0,1000) the first vertex has back (0,1)
        // and ahead (1,0), a cross product of -1, so it counts as turning; mode 1 gives 4 and mode
        // 2 gives 0.
        if (model::CrossProduct(back, ahead) >= 0)
            ++other;
        else
            ++turning;
        back = {-ahead.dx, -ahead.dy};
        cur = next;
    }
    return mode == 1 ? turning : other;
}

int16_t CountPolygonCorners(const model::Plan& plan, model::ElementIndex element, int16_t mode) {
    // A missing slot answers like an empty polygon, and a wrong mode still gives -1.
    if (!model::IsElementSlot(plan, element)) return mode == 1 || mode == 2 ? 0 : -1;
    return CountPolygonCorners(ElementVertices(model::ElementAt(plan, element)), mode);
}

}  // namespace summary
