#pragma once
// A fitting from the fitting being entered, and the change of a fitting's estimation sheet.
#include <cstdint>

#include "editor/editor.h"

namespace fittings {

// A fitting (kind 2) on FirstPoint-SecondPoint in the current floor's fittings layer, opening to
// TateguSide, with a copy of CurTategu as its record: the picture of its fitting kind, and, when the
// fitting master holds a sheet of its kind and size, that sheet with its size and texture. -1 for a
// full element pool.
model::ElementIndex MakeTategu(editor::Editor& e);

// The fitting palette's material, options, height and head height into the fitting being entered.
void TakePaletteOptions(editor::Editor& e);

// Gives a fitting another sheet of the fitting master, with that sheet's width and height; the rows
// the fitting had of its own go.
void SetTateguSheet(editor::Editor& e, model::ElementIndex element, int16_t sheet);

}  // namespace fittings
