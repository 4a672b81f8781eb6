#pragma once
// Columns made one by one: the press of the column input and the helpers it shares.
#include <cstdint>

#include "editor/editor.h"

namespace walls {

// A column of the kind on the walls layer of the floor from FirstPoint towards SecondPoint, with an
// undo snapshot; a porch column takes the default sheet of item 6 of the other-items list. Nothing for
// a full pool.
model::ElementIndex MakeHasiraData(editor::Editor& e, int16_t kind, model::FloorIndex floor);

}  // namespace walls
