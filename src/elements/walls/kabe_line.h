#pragma once
// A wall line of the walls layer of a floor: a wall, a handrail, a hanging wall or a column, one
// two-point element with its wall record.
#include <cstdint>

#include "editor/editor.h"
#include "editor/services/wall_inputs.h"
#include "model/point.h"

namespace walls {

struct KabeLine {
    model::FloorIndex floor = model::kFloor1;
    model::Point a;
    model::Point b;
    int16_t type = 0;  // KabeRecord.Type
    int32_t height = 0;
};

// The element on walls layer 7, 8 or 9 (Flags 3, SubType 0) and its record with the type, the height
// and, for a wall, handrail or hanging wall, the default sheet of its item of the other-items list; -1
// (nothing made) for a floor outside 1-3 or a full pool.
model::ElementIndex AddKabeLine(model::Plan& plan, editor::WallInputs& inputs, const KabeLine& line);

// The item of the other-items list that holds the default finish of a wall-line type; 0 for none.
int16_t KabeSheetItem(int16_t type);

}  // namespace walls
