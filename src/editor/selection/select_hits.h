#pragma once
// What a left press of a select state picks: each state tries its searches in a fixed order, and the
// first that finds something wins, whatever lies nearer. With Alt, an edge picked on a selected
// outline gets a vertex at the foot of the press.
#include <cstdint>

#include "editor/editor.h"
#include "editor/selection/nearest_search.h"
#include "model/point.h"

namespace editor {

// The element picked at p by the current state, -1 for none. In the roof and exterior states the
// window's pending values are applied first or after, as those states do.
model::ElementIndex PickOfSelectState(Editor& e, model::Point p, bool alt);

// Inserts the foot of the perpendicular from p on the edge into the element, right after the first
// vertex equal to the edge's start. False, nothing changed, for an edge without length or a start that
// is no vertex of the element.
bool InsertVertexAtFoot(model::Plan& plan, model::ElementIndex element, const Segment& edge, model::Point p);

}  // namespace editor
