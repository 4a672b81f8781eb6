#pragma once
// The marks of the grid-origin mode: a numbered circle at each base point of the grid type being
// edited (blue when it lies on the current grid, dark grey when not) and the mark that follows the
// pointer, drawn in XOR so that drawing it twice takes it off.
#include <cstdint>

#include "model/grid_pitch.h"
#include "model/point.h"
#include "platform/canvas.h"

namespace planview {

inline constexpr platform::Color kBaseOnGrid = 0xFF0000;
inline constexpr platform::Color kBaseOffGrid = 0x404040;
inline constexpr platform::Color kMovingBase = 0xFFFF00;

// A circle of 5 pixels' radius (in plan units, rounded) about p in the colour; for number 0 and above
// the label beside it: "原点" for the origin, the plain number for the others. A negative number draws
// the circle alone.
void DrawGridBaseMark(platform::Canvas& target, model::Point p, int16_t number, platform::Color colour);

// Every base point of grid type `type` in copy mode; in the mode itself then the moving mark at
// `moving`, leaving the canvas in XOR mode for the pointer's moves.
void DrawCurGridBaseMark(platform::Canvas& target, const model::GridState& grid, int16_t type, bool inMode,
                         model::Point moving);

}  // namespace planview
