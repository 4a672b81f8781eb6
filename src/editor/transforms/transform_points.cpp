/*
 * Takes elements through a matrix in place and then repairs what depends on their vertices.
 * ConvSelectData feeds the pick lists to ConvPoints under one room batch; it checks no range, so
 * callers must have done that.
 */
#include "editor/transforms/transform_points.h"

#include <span>

#include "editor/plugins.h"
#include "editor/room_services.h"
#include "editor/selection/selection_lists.h"
#include "model/element_chain.h"
#include "model/geometry/geometry.h"
#include "model/geometry/polygon_helpers.h"

namespace editor {

// A mirror flips the sign of the area, and reversing the points brings it back. An area of zero,
// as two points give, keeps its order.
void NormalizeOrder(model::Plan& plan, model::ElementIndex element) {
    const std::span<model::Point> v = plan.elements.WriteVertices(element);
    if (model::TwicePolygonArea(v) < 0) model::ReversePoints(v);
}

void ConvPoints(Editor& e, model::ElementIndex element, const TransformMatrix& t) {
    for (model::Point& p : e.plan.elements.WriteVertices(element)) p = TransformFloored(t, p);
    // A kind's own hook replaces the reordering below, so a kind that needs both has to normalise
    // the order itself.
    const auto transformed = e.plugins->BehaviourOf(model::ElementAt(e.plan, element).Kind()).transformed;
    if (transformed != nullptr)
        transformed(e, element, t);
    else
        NormalizeOrder(e.plan, element);
}

void ConvSelectData(Editor& e, const TransformMatrix& t) {
    const RoomRefreshBatch rooms(*e.roomServices);
    for (model::LayerIndex layer = kFirstPickLayer; layer <= kLastPickLayer; ++layer)
        for (model::ElementIndex i : model::PickedElements(e.plan, layer)) ConvPoints(e, i, t);
}

}  // namespace editor
