#pragma once
// Measures of one plan element that formulas read: the length of a wall-less room's edges that lie
// within its floor outline, the corners of its polygon by the way it turns, and the floor it lies on.
// None changes the plan. Element indices come from the current formula element, which may name a slot
// that has since been freed: every measure answers for a dead element as for one in no list.
#include <cstdint>
#include <span>

#include "model/geometry/geometry_types.h"
#include "model/plan.h"

namespace summary {

// The layer whose list holds the element, found by following its previous links to a layer head and
// checking each link back; kNoLayer when the element is in no list (a freed slot) or the index names no
// slot.
model::LayerIndex ElementListLayer(const model::Plan& plan, model::ElementIndex element);

// Floor 1, 2 or 3 when the element is in the rooms list of that floor, otherwise kNoFloor.
model::FloorIndex FindElementFloor(const model::Plan& plan, model::ElementIndex element);

// Metres of the edges of a room flagged 壁なし that lie within its floor's outline grown by 5 mm, so
// that edges on the outline count. 0 for any other element or when the floor has no outline. A
// coordinate overflow throws GeometryError.
double GetRoomLengthInGaisyu(const model::Plan& plan, model::ElementIndex element);

// Mode 1: the vertices where the polygon turns one way (the convex corners of a polygon of positive
// signed area); mode 2: those where it turns the other way or goes straight, the two ends of a
// zero-length edge among them. Any other mode gives -1; no points give 0.
int16_t CountPolygonCorners(std::span<const model::Point> polygon, int16_t mode);
int16_t CountPolygonCorners(const model::Plan& plan, model::ElementIndex element, int16_t mode);

// The element's points as far as its count and its point array agree.
using model::ElementVertices;

}  // namespace summary
