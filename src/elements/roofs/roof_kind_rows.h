#pragma once
// The roofs' rows of the editor's per-kind table: roof faces, eaves bases, dormers, roof windows and
// verges.
#include "editor/plugins.h"

namespace roofs {

void AddRoofKindRows(editor::Plugins& plugins);

}  // namespace roofs
