#pragma once
// Folding doors: half-folded panel groups at one or both jambs in a white opening (in the white pass
// the panels are filled white), or a swing leaf with a single fold.
#include "elements/fittings/symbol_primitives.h"

namespace fittings {

void DrawFoldingDoor(SymbolDraw& d);
bool FoldingDoorPoints(const SymbolSetup& s, SymbolTable& out);

}  // namespace fittings
