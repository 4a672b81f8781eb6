#pragma once
// The elements of completed inputs: the rectangle of two corners, the polygon of a point input, the
// outline with an arc side, and the exterior area. They allocate through the plan model and fill the
// points; the arm that calls them sets the kind, unless the maker says it does.
#include <cstdint>
#include <span>

#include "editor/editor.h"
#include "editor/plugins.h"
#include "model/point.h"

namespace editor {

// Four points on the rectangle FirstPoint-SecondPoint, from its top-left corner clockwise on the screen;
// -1, nothing made, for a rectangle without width or height or a full element pool.
model::ElementIndex MakeBoxElement(Editor& e, model::LayerIndex layer);

// The first CurStep points as a new element, hiding the rubber-band line of each; -1 for a full pool.
model::ElementIndex MakePolygonElement(Editor& e, model::LayerIndex layer,
                                       std::span<const model::Point> points);

// The outline closed by the chord FirstPoint-SecondPoint and the arc of bulge ArcBulge: the arc's start
// (SecondPoint for a positive bulge, FirstPoint otherwise), points at steps of at most 0.3 radians, its
// end; repeated and collinear points removed. -1, nothing made, when the bulge or the chord is too small
// to give an arc, or for a full pool.
model::ElementIndex MakeArcRoom(Editor& e, model::LayerIndex layer);

// Reverses the element's points when their signed area is negative; twice the area as it was before.
double PolygonNormalize(model::Plan& plan, model::ElementIndex element);

// Makes the element an exterior area of the area type with the exterior palette's heights.
void SetupGaikouArea(Editor& e, model::ElementIndex element, int16_t areaType);

}  // namespace editor
