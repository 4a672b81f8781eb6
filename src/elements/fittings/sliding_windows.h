#pragma once
// Sliding windows (and the plain fixed window): the wall box, the leaf divisions, the centre line of
// the double-track variants, the storm shutter and the lattice.
#include "elements/fittings/symbol_primitives.h"

namespace fittings {

void DrawSlidingWindow(SymbolDraw& d);
// False when the variant gives no symbol.
bool SlidingWindowPoints(const SymbolSetup& s, SymbolTable& out);

}  // namespace fittings
