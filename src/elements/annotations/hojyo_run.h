#pragma once
// What the auxiliary lines keep for the run, in the registry: whether points snap to the lines, whether
// the last snap came from one, and the line whose end is dragged. None of it is stored in the plan.
#include "model/indices.h"

namespace annotations {

struct HojyoRun {
    bool HojyoSnapOn = false;   // points snap to auxiliary lines instead of the grid
    bool HojyoSnapped = false;  // the last snap came from an auxiliary line
    model::HojyoLineIndex DraggedLine = model::kNoHojyoLine;  // the line whose end handle is dragged
};

}  // namespace annotations
