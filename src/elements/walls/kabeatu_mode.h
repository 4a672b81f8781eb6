#pragma once
// The display mode of thick walls and the standard wall thickness it gives.
#include <cstdint>

#include "elements/walls/walls_run.h"
#include "model/app.h"

namespace walls {

// The thickness of the mode: 120, 240 or 360 for the magnified modes 1-3; in marks mode (0) the
// standard thickness read at start-up, so that a configured thickness survives the palette.
int16_t KabeWidthOfMode(int16_t mode, int16_t startWidth);

// Sets KabeatuDispMode, KabeWidth and KabeHalfWidth for the mode.
void ApplyKabeatuMode(WallsRun& run, model::HeimenDefaults& heimen, int16_t mode);

}  // namespace walls
