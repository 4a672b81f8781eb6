#pragma once
// Swing doors: single, half-open and double doors, each leaf a line from its hinge with its swing
// arc, in a white opening; in the white pass the swing sectors are filled white.
#include "elements/fittings/symbol_primitives.h"

namespace fittings {

void DrawSwingDoor(SymbolDraw& d);
bool SwingDoorPoints(const SymbolSetup& s, SymbolTable& out);

}  // namespace fittings
