#pragma once
// Walks along a layer's list, bounded by the pool's size and stopping at a link that leaves the pool,
// so that a damaged list ends the walk instead of looping or reading outside the pool.
#include <cstdint>

#include "model/plan.h"

namespace planview {

inline bool InElementPool(const model::Plan& plan, model::ElementIndex i) {
    return plan.elements.Holds(i);
}

// Calls visit(e) for each element from start along LayerNext.
template <typename Visit>
void WalkForward(const model::Plan& plan, model::ElementIndex start, Visit&& visit) {
    const size_t bound = plan.elements.ElementPool.size();
    model::ElementIndex e = start;
    for (size_t n = 0; n < bound && InElementPool(plan, e); ++n) {
        const model::ElementIndex next = plan.elements.At(e).LayerNext;
        visit(e);
        e = next;
    }
}

// The last element of the layer, kNoElement when it is empty.
model::ElementIndex LayerTail(const model::Plan& plan, model::LayerIndex layer);

// Calls visit(e) for each element from the layer's tail back to its head: oldest first.
template <typename Visit>
void WalkOldestFirst(const model::Plan& plan, model::LayerIndex layer, Visit&& visit) {
    const size_t bound = plan.elements.ElementPool.size();
    model::ElementIndex e = LayerTail(plan, layer);
    for (size_t n = 0; n < bound && InElementPool(plan, e); ++n) {
        const model::ElementIndex previous = plan.elements.At(e).LayerPrev;
        visit(e);
        e = previous;
    }
}

}  // namespace planview
