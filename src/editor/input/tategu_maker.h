#pragma once
// A fitting from the fitting being entered, and the change of a fitting's estimation sheet.
#include <cstdint>

#include "editor/editor.h"

namespace editor {

// The per-user setting of designation labels: 0 (the default) places a label only on a fitting that
// lies in exactly one room.
bool PlaceKosyouInOneRoomOnly(const Editor& e);

// A fitting (kind 2) on FirstPoint-SecondPoint in the current floor's fittings layer, opening to
// TateguSide, with a copy of CurTategu as its record: the picture of its fitting kind, and, when the
// fitting master holds a sheet of its kind and size, that sheet with its size and texture. -1 for a
// full element pool.
model::ElementIndex MakeTategu(Editor& e);

// Gives a fitting another sheet of the fitting master, with that sheet's width and height; the rows
// the fitting had of its own go.
void SetTateguSheet(Editor& e, model::ElementIndex element, int16_t sheet);

}  // namespace editor
