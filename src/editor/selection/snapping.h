#pragma once
// The snap of a pointer position that every input and the pointer tracking use, and the two public
// forms of it that the delegated inputs call back.
#include <cstdint>

#include "editor/editor.h"
#include "model/point.h"

namespace editor {

// The pointer as a plan point: while auxiliary-line snapping is on, the nearest crossing of two
// auxiliary lines of the floor within ten pixels, else the rounded pointer itself (there is no grid
// fallback then); otherwise the grid point of the current grid type. Tells the auxiliary lines
// whether they gave the point.
model::Point SnapPoint(Editor& e, float x, float y);

// SnapPoint as floating-point values, for the delegated inputs.
void ConvOnGrid(Editor& e, float x, float y, float& nx, float& ny);

// The pointer rounded to whole plan units, halves to even.
model::Point RoundedPoint(float x, float y);

// A length rounded to a whole unit and halved, truncating toward zero: the half-extent that keeps a
// shape centred on whole units.
float HalfOfRounded(double length);

}  // namespace editor
