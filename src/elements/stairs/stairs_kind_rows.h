#pragma once
// The stairs' row of the editor's per-kind table: a stairs part's vertex order carries its meaning, so
// a transform keeps it; a mirrored copy's cut line slants the other way. And its row of the 3-D build.
#include "editor/plugins.h"

namespace stairs {

void AddStairsKindRows(editor::Plugins& plugins);

}  // namespace stairs
