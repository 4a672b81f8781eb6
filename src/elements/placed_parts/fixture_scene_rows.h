#pragma once
// The exterior's rows of the 3-D build: the placed parts and exterior areas, then the ground.
#include "editor/plugins.h"

namespace fixtures {

void AddFixtureSceneBuilds(editor::Plugins& plugins);

}  // namespace fixtures
