#pragma once
// The chain drawer of the automatic dimensions: the values of the kept positions, the partial and the
// overall dimension lines, their extension lines and end marks, on any plan target.
#include <cstdint>
#include <string_view>

#include "elements/annotations/sunpou_points.h"
#include "model/point.h"
#include "planview/draw_context.h"

namespace annotations {

// The settings a chain reads at each drawing.
struct SunpouLook {
    int16_t EnvSunpouType = 0;  // end marks 1-6; any other value none
    bool EnvSunpouNoVal = false;
    int32_t GridModule = 0;
};

// Draws the chain of w's sorted distances from start along (dx, dy), one of the four axis directions;
// thins the positions first.
void DrawSunpouChain(planview::DrawContext& ctx, SunpouWork& w, const SunpouLook& look, model::Point start,
                     int32_t dx, int32_t dy);

// One text at the device point (x, y) with the chain font turned by escapement (tenths of a degree), in
// the target's text colour and alignment; height in points, or in pixels when heightInPixels.
void DrawSunpouText(planview::DrawContext& ctx, int32_t height, int32_t x, int32_t y, std::string_view text,
                    int32_t escapement, bool heightInPixels);

}  // namespace annotations
