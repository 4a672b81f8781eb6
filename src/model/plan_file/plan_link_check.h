#pragma once
// The quick look at a plan just read that lets the link repair pass stand aside: one walk of each list,
// nothing changed. It answers true only where the repair pass would find nothing to do; anything it is
// unsure of (a record shared by two elements, say) it leaves to that pass.
#include <cstdint>

#include "model/plan.h"

namespace model {

// The layers whose lists hold the plan's elements once the roof model and the unused entry are cleared.
constexpr bool LinkListedLayer(int16_t layer) {
    return layer > LayerFree && layer < kLayerHeadCount - 1 && layer != LayerYaneModel;
}

// The layer heads of layers 13 and 15 are expected to be cleared already.
bool PlanLinksSound(const Plan& plan);

}  // namespace model
