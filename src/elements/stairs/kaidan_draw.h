#pragma once
// The plan drawing of stairs stored as their walking line: side lines, tread lines of the runs, winder
// lines or the diagonal at the turns, an optional cut line beyond which nothing shows, and the walking
// line with its arrow. The plan, the dialog's preview and the input's rubber band draw through it.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "elements/stairs/kaidan_sides.h"
#include "planview/draw_context.h"
#include "platform/canvas_region.h"

namespace stairs {

struct KaidanShape {
    std::span<const model::Point> line;
    int32_t width = 0;  // negative: the grid module
    int32_t cutLength = 0;
    float cutAngle = 0.0f;
};

// What the drawing reads of the run besides the context.
struct KaidanDrawEnv {
    const model::Plan& plan;
    model::FloorIndex floor = model::kFloor1;
    bool EnvNoKaidanArrow = false;
};

// Draws the stairs in the colour. Negative corner values it reaches become -2 and negative run values of
// runs longer than 300 the negated count it drew; a step array too short for the line is first grown
// with automatic values.
void DrawKaidanShape(planview::DrawContext& ctx, const KaidanDrawEnv& env, const KaidanShape& shape,
                     std::vector<int16_t>& steps, platform::Color colour);

// One stairs element of the plan, with copies of its step values: drawing leaves the plan as it is.
void DrawKaidanElement(planview::DrawContext& ctx, const model::Plan& plan, model::ElementIndex element,
                       platform::Color colour, bool noArrow);

// The region of the closed plan polygon in the target's pixels; none when it cannot be made.
std::optional<platform::CanvasRegion> MakeKaidanClipRegion(planview::DrawContext& ctx,
                                                           std::span<const model::Point> polygon);

}  // namespace stairs
