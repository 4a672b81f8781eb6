#pragma once
// The fittings' entry into the registry: the door and window symbols of the program's plan painters,
// the presses and echoes of fitting input, its commands and its run state (FittingsRun).
#include "editor/plugins.h"

namespace fittings {

void Register(editor::Plugins& plugins);

}  // namespace fittings
