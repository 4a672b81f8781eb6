#pragma once
// The estimation quantities a room keeps in its record: floor, ceiling and wall areas from the stored
// area and perimeter. The formulas (the tatami count among them) read them, so the room refresh
// brings them up to date before it writes the label.
#include "model/plan.h"

namespace summary {

// Nothing for an element that is not a room with a record. The deductions (ceiling under rooms above,
// openings) keep the values they had.
void UpdateRoomSekisan(model::Plan& plan, model::ElementIndex element);

}  // namespace summary
