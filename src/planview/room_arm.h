#pragma once
// The room arm of the element drawing (kind 1): ground, fill, hatch or texture, outline, bands and
// tatami of one room. The element drawing calls it with the target guarded and the common rules
// decided; it may change DrawMode, DrawWidth and ForeColor and need not restore pen, brush or clip.
#include "planview/element_draw.h"

namespace planview {

void DrawRoomElement(const ElementDraw& d);

}  // namespace planview
