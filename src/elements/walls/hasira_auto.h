#pragma once
// Storey columns placed by themselves at the room corners and the fitting ends of a floor.
#include <cstdint>
#include <vector>

#include "editor/editor.h"

namespace walls {

struct HasiraPosition {
    int32_t X = 0;
    int32_t Y = 0;
    model::ElementIndex Element = kFreePosition;  // a standing column, or one of the two marks below
    int16_t Flags = 0;                            // bit 0: an existing column stands here
    int16_t Next = -1;                            // the next position chosen for a new column

    static constexpr model::ElementIndex kFreePosition{-1};
    static constexpr model::ElementIndex kChosenPosition{-2};
};

// Columns of kind 6 on floor 1, 2 or 3 wherever a room corner or a fitting end (moved out to a quarter
// module) has no column within half a module; existing columns stay. One undo snapshot; the caller
// redraws. The number of columns made.
int32_t AutoPlaceHasira(editor::Editor& e, model::FloorIndex floor);

}  // namespace walls
