#pragma once
// The roofs' faces in the 3-D build: the model roof's faces, the side walls under the roofs, the parts
// standing on the roof faces and the ridge caps.
#include "editor/plugins.h"

namespace roofs {

void AddRoofSceneBuilds(editor::Plugins& plugins);

}  // namespace roofs
