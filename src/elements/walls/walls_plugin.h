#pragma once
// The walls, columns and wall-thickness marks plugged into the editor and the plan drawing.
#include "editor/plugins.h"

namespace walls {

void Register(editor::Plugins& plugins);

}  // namespace walls
