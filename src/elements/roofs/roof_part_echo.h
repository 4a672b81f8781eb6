#pragma once
// What the pointer shows while a dormer, chimney or roof window is placed: the echoes of the roof
// part states, and their taking away when the state ends.
#include "editor/plugins.h"

namespace roofs {

void AddRoofPartEchoes(editor::Plugins& plugins);

}  // namespace roofs
