/*
 * Holds the steps that kinds' release rows share: deleting an element or its group, taking out a
 * dragged vertex, and settling a base segment. Deletions here go through ReleaseWalk, which flags
 * the slots first so that the walk over its copied selection skips what is gone.
 */
#include "editor/handles/release_walk.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "editor/element_access.h"
#include "editor/plugins.h"
#include "editor/selection/element_delete.h"
#include "model/element_chain.h"

namespace editor {

void ReleaseWalk::Delete(model::ElementIndex element) {
    deleted[element.slot()] = true;
    (void)DeleteElementOutOfGroup(e.plan, e.rows, element);
}

void ReleaseWalk::DeleteRing(model::ElementIndex element) {
    // The ring is read and flagged while it is still whole; after the deletion its members could
    // no longer be reached from the element.
    for (model::ElementIndex m : model::GroupRing(e.plan, element)) deleted[m.slot()] = true;
    (void)DeleteGroupInSelect(e.plan, e.rows, element);
}

void RemoveDraggedVertex(ReleaseWalk& w, model::ElementIndex element) {
    Editor& e = w.e;
    if (!w.alt || e.handleDrag.vertexCount != 1 || element != e.DragElement) return;
    model::PlanElement& el = model::ElementAt(e.plan, element);
    const int16_t n = static_cast<int16_t>(ElementVertices(el).size());
    const int16_t v = e.handleDrag.vertices[0];
    if (n < 4) {
        e.view.Beep();
        return;
    }
    if (v < 0 || v >= n) return;
    model::PointList& points = e.plan.elements.WritePoints(element);
    // Closes the gap and keeps Count in step with the array: with five points and v = 1, points 2
    // to 4 move to 1 to 3 and four remain.
    std::copy(points.begin() + v + 1, points.begin() + n, points.begin() + v);
    points.resize(static_cast<size_t>(n - 1));
    el.Count = static_cast<int16_t>(n - 1);
}

void ReleaseBaseSegment(ReleaseWalk& w, model::ElementIndex element) {
    Editor& e = w.e;
    const model::PlanElement& el = model::ElementAt(e.plan, element);
    const std::span<const model::Point> p = ElementVertices(el);
    if (p.size() < 2) return;
    // Widened to double before subtracting, so distant points cannot overflow.
    const double dx = static_cast<double>(p[1].x) - p[0].x;
    const double dy = static_cast<double>(p[1].y) - p[0].y;
    if (dx == 0 && dy == 0) {
        if (el.GroupNext == model::kNoElement)
            w.Delete(element);
        else
            w.DeleteRing(element);
        return;
    }
    // Differences of 300 and 400 give a length of 500.
    const double length = std::sqrt(dx * dx + dy * dy);
    if (auto resized = e.plugins->BehaviourOf(el.Kind()).resized) resized(e, element, length);
}

}  // namespace editor
