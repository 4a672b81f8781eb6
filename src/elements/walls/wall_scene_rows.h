#pragma once
// The walls' faces in the 3-D build: the foundation strips, and each floor's outline walls and wall
// lines (walls, hanging walls, handrail panels, porch posts).
#include "editor/plugins.h"

namespace walls {

void AddWallSceneBuilds(editor::Plugins& plugins);

}  // namespace walls
