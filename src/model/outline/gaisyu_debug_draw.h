#pragma once
// Debug drawing of the outline segment set: every segment as a line, its start as a circle.
#include <cstdint>

#include "model/outline/gaisyu_set.h"
#include "model/pen_stack.h"

namespace model {

// Lines in the colour on the canvas (the plan canvas, handed back, when none is given); the start circles
// always go to the plan canvas in the inverted colour. Nothing without the debug switch.
void DebugDrawGaisyu(const DebugDrawing& debug, const GaisyuSet& set, int32_t colour,
                     platform::Canvas*& canvas);

}  // namespace model
