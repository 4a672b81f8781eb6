#pragma once
// Which element lies under the pointer: point-in-polygon picks, footprint picks of the roof parts and
// plain finders by kind and subtype. Each walks its layer from the head (the newest element, unless the
// drawing order was changed) and answers the first match, or -1; none changes the plan.
#include <cstdint>

#include "model/plan.h"
#include "model/point.h"

namespace editor {

// Inside the element's polygon (its Count vertices) under the winding rule; a left or top boundary
// counts as inside, a right or bottom one as outside. Fewer than three vertices contain nothing.
bool IsInsideElementPolygon(const model::PlanElement& e, model::Point p);

model::ElementIndex PickElement(const model::Plan& plan, model::Point p, model::LayerIndex layer);
model::ElementIndex PickElementOfKind(const model::Plan& plan, model::Point p, model::LayerIndex layer,
                                      model::ElementKind kind);
// Elements of any kind with the subtype that the user made (Generated 0).
model::ElementIndex PickElementOfSub(const model::Plan& plan, model::Point p, model::LayerIndex layer,
                                     int16_t subType);
model::ElementIndex PickElementOfKindSub(const model::Plan& plan, model::Point p, model::LayerIndex layer,
                                         model::ElementKind kind, int16_t subType);

// The dormer, chimney or roof window of the floor in the roof-parts layer whose footprint holds the
// point: a rectangle on its base line Points(0)-Points(1), as deep as the part reaches across the roof
// in plan.
model::ElementIndex PickYaneBuhin(const model::Plan& plan, model::Point p, model::FloorIndex floor);

// Offset 0 tests the element's own polygon; another offset the polygon moved inward by that distance
// (outward when negative) for an outline running with positive area.
bool IsPointInElement(const model::Plan& plan, model::ElementIndex element, int16_t offset, model::Point p);

// Kind and subtype both equal.
model::ElementIndex FindKindElement(const model::Plan& plan, model::LayerIndex layer, model::ElementKind kind,
                                    int16_t subType);
// The same from the start element (included) along its layer list; -1 for a start of -1.
model::ElementIndex FindNextKindElement(const model::Plan& plan, model::ElementIndex start,
                                        model::ElementKind kind, int16_t subType);
// The most recently listed element of the kind on the layer's pick list.
model::ElementIndex GetFirstSelectedOfKind(const model::Plan& plan, model::LayerIndex layer,
                                           model::ElementKind kind);

}  // namespace editor
