#pragma once
// The column under the pointer: a column is found by its first point, and a through column placed on
// a lower floor is found from the floors it reaches.
#include <cstdint>

#include "model/plan.h"
#include "model/point.h"

namespace editor {

// Within the default tolerance of the nearest searches.
model::ElementIndex PickHasira(const model::Plan& plan, model::Point p, model::LayerIndex layer,
                               double zoomX);

// The first column of the walls layer whose first point lies strictly closer than the tolerance (the
// distance rounded); from floor 2 then the through columns of floor 1, from floor 3 the three-floor
// through columns of floor 1 and the two-floor ones of floor 2.
model::ElementIndex PickHasiraWithin(const model::Plan& plan, model::Point p, model::LayerIndex layer,
                                     int32_t tolerance);

}  // namespace editor
