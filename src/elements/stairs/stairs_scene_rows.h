#pragma once
// The stairs' row of the 3-D build: every flight, once the ridge caps are built.
#include "editor/plugins.h"

namespace stairs {

void AddStairsSceneBuilds(editor::Plugins& plugins);

}  // namespace stairs
