#pragma once
// The walls' rows of the editor's per-kind table: walls, handrails and columns, and the wall-thickness
// marks; and their row of the 3-D build.
#include "editor/plugins.h"

namespace walls {

void AddWallKindRows(editor::Plugins& plugins);

}  // namespace walls
