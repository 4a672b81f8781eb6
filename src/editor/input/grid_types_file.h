#pragma once
// The grid types of grid.txt in the data folder, read once at start-up.
//
// The file holds one value per line: a grid type is a base-size line (the module in mm), an origin
// line "x,y" and any number of division lines, each beginning with a blank. The first line after the
// divisions that does not begin with a blank is the base size of the next type. The end of the file
// is tested before each type, so a base size on the last line is not read. The first line that is not
// a number of the target's range, an origin without a comma or a base size that is not above 0 stops
// the reading; the types completed before it stay. So does a type or a division past the 16-bit count
// a grid table holds, with a line in the log.
#include <string_view>

#include "model/app.h"
#include "model/grid_pitch.h"

namespace editor {

inline constexpr std::string_view kGridTypeFileName = "grid.txt";

// Appends the types of the file to the table. A type without division lines gets the single
// division 1. When the table is still empty afterwards (no file, or no valid type in it), it gets the
// built-in type: module 910, origin (0, 0), division 1.
void LoadGridTypes(const model::App& app, model::GridState& grid);

// The reading alone, from the file's text.
void ReadGridTypes(std::string_view text, model::GridState& grid);

}  // namespace editor
