#pragma once
// Handrails along the free edges of rooms drawn without walls (terraces and balconies), made before
// every build of the 3-D model.
#include <cstdint>

#include "editor/editor.h"
#include "editor/services/wall_inputs.h"

namespace walls {

// Handrails (type 1, 1200 high) along the edges of every qualifying room of floors 1-3 that lie
// outside the floor outline and have no wall line within 270 mm of their midpoint. The number made.
int32_t AutoPlaceTesuri(model::Plan& plan, editor::WallInputs& inputs);

// The handrails before a 3-D build, one undo snapshot when any was made.
void AutoTesuriFor3D(editor::Editor& e);

}  // namespace walls
