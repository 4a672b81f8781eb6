#pragma once
// Shutters, openings, fixed windows with casement leaves, sash and jalousie windows, and accordion
// doors: a wall box with lines, nothing in the white pass.
#include "elements/fittings/symbol_primitives.h"

namespace fittings {

void DrawWindowSymbol(SymbolDraw& d);
bool WindowSymbolPoints(const SymbolSetup& s, SymbolTable& out);

}  // namespace fittings
