#pragma once
// The presses of the roof states: a dormer, chimney or roof window placed where its preview stands, and
// an eaves edge given or relieved of its verge.
#include "editor/plugins.h"

namespace roofs {

void AddRoofPresses(editor::Plugins& plugins);

}  // namespace roofs
