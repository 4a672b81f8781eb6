#pragma once
// The fixture a room kind brings to a new room: it stands on the room's first edge.
#include <cstdint>

#include "model/plan.h"

namespace editor {

// A fixture of the code in the rooms layer of the floor, on the room's vertices 0 and 1, with the
// default sheet given; a general-purpose ("汎用") fixture is 1000 × 1000, any other takes its catalogue
// size (0 × 0). One more use of the code. None when the pool is full or the room has no edge.
model::ElementIndex AddRoomBihin(model::Plan& plan, model::FloorIndex kai, int16_t code,
                                 model::ElementIndex room, int16_t defaultSheet);

}  // namespace editor
