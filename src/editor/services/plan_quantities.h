#pragma once
// The area table the open plan's formulas read, shared by every window that calculates the areas.
#include "editor/plugins.h"
#include "summary/quantity_state.h"

namespace editor {

// The program's formula values' state, else one the registry keeps.
summary::QuantityState& QuantitiesOf(Plugins& plugins);

}  // namespace editor
