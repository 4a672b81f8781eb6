#pragma once
// Sliding shoji: a white body standing out beyond one wall face, its face line, leaf divisions and
// staggered leaves, and the storm shutter and lattice options.
#include "elements/fittings/symbol_primitives.h"

namespace fittings {

void DrawShoji(SymbolDraw& d);
bool ShojiPoints(const SymbolSetup& s, SymbolTable& out);

}  // namespace fittings
