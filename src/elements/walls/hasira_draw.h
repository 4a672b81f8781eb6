#pragma once
// Column symbols, and the columns of one floor with the through columns of lower floors that reach it.
#include <cstdint>

#include "model/plan.h"
#include "planview/draw_context.h"

namespace walls {

// A 110 mm symbol of the column kind at p, turned towards q; nothing when q is on p.
void DrawHasiraSymbol(planview::DrawContext& ctx, int16_t kind, model::Point p, model::Point q,
                      platform::Color colour);

// The columns of floor 1, 2 or 3 through the element drawing; porchOnly keeps to the floor's own porch
// columns.
void DrawHasiraOfKai(planview::DrawContext& ctx, const model::Plan& plan, model::FloorIndex floor,
                     bool porchOnly);

}  // namespace walls
