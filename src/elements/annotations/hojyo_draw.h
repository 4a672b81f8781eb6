#pragma once
// The auxiliary lines of a floor on the plan canvas, the printer page or a metafile: grid axes
// dash-dot with their labels at both ends, ordinary lines dotted, grey; and the selected lines in red.
#include <cstdint>

#include "model/plan.h"
#include "planview/draw_context.h"

namespace annotations {

// factor 0 keeps the target's font; otherwise the label size is factor / ZoomX * 10.
void DrawHojyoLines(planview::DrawContext& ctx, const model::Plan& plan, model::FloorIndex floor,
                    double factor);
void DrawSelectedHojyo(planview::DrawContext& ctx, const model::Plan& plan, model::FloorIndex floor);

}  // namespace annotations
