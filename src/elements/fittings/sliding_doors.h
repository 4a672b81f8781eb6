#pragma once
// Sliding doors and entrance sliding doors: face-sliding, bypass, pocket and bi-parting leaves in a
// white opening.
#include "elements/fittings/symbol_primitives.h"

namespace fittings {

void DrawSlidingDoor(SymbolDraw& d);
bool SlidingDoorPoints(const SymbolSetup& s, SymbolTable& out);

}  // namespace fittings
