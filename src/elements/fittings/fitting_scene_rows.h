#pragma once
// The doors' and windows' rows of the 3-D build: the openings that cut the walls, readied for each build,
// and the fitting faces cut out of the wall faces at the end.
#include "editor/plugins.h"

namespace fittings {

void AddFittingSceneBuilds(editor::Plugins& plugins);

}  // namespace fittings
