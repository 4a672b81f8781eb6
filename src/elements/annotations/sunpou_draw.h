#pragma once
// A dimension object of the plan (kind 26): the dimension line at the foot of its offset point, the
// extension lines, the end marks and the value, on any plan target; the dimension tool draws the same
// figure as its preview.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/plan.h"
#include "model/point.h"
#include "planview/draw_context.h"

namespace annotations {

struct SunpouLineStyle {
    int16_t TextSizeMode = 0;  // -1: the target's current font size; else 282 plan millimetres high
    int16_t TextLevel = 0;     // text heights above the line; -1 hangs below it
    int16_t EnvSunpouType = 0;
};

// The figure from P to Q with the dimension line through the foot of R, in the target's ForeColor.
// An empty text shows the measured length; returns the text shown (empty when nothing was drawn).
std::string DrawSunpouLine(planview::DrawContext& ctx, model::Point P, model::Point Q, model::Point R,
                           std::string_view text, const SunpouLineStyle& style);

// One dimension element, red while selected; the record is only read.
void DrawSunpou(planview::DrawContext& ctx, const model::Plan& plan, model::ElementIndex element,
                int16_t envSunpouType);

}  // namespace annotations
