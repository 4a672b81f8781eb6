#pragma once
// What the auxiliary lines keep for the run, in the registry: whether points snap to the lines, and
// whether the last snap came from one. None of it is stored in the plan.
namespace annotations {

struct HojyoRun {
    bool HojyoSnapOn = false;   // points snap to auxiliary lines instead of the grid
    bool HojyoSnapped = false;  // the last snap came from an auxiliary line
};

}  // namespace annotations
