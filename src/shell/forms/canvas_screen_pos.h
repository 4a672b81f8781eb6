#pragma once
// Where the floating palettes of the plan window are placed: the plan canvas's left edge, just below the
// plan toolbar, on the screen.
#include "model/point.h"

namespace shell {

class ZumenForm;

// The screen position in twips (15 to the pixel) of the plan canvas's left edge and the plan toolbar's
// bottom edge.
model::Point GetCanvasScreenPos(const ZumenForm& zumen);

}  // namespace shell
