#pragma once
// Bay windows (box, trapezoid, triangle, bow, trapezoid with side leaves) and the corner bay window,
// standing out white beyond the +v wall face.
#include "elements/fittings/symbol_primitives.h"

namespace fittings {

void DrawBayWindow(SymbolDraw& d);
bool BayWindowPoints(const SymbolSetup& s, SymbolTable& out);

}  // namespace fittings
