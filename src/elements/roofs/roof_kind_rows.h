#pragma once
// The roofs' rows of the editor's per-kind table: roof faces, eaves bases, dormers, roof windows and
// verges; and their rows of the 3-D build.
#include "editor/plugins.h"

namespace roofs {

void AddRoofKindRows(editor::Plugins& plugins);

}  // namespace roofs
