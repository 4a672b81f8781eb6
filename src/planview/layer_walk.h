#pragma once
// Walks along a layer's list, bounded by the pool's size and stopping at a link that leaves the pool,
// so that a damaged list ends the walk instead of looping or reading outside the pool.
#include <cstdint>

#include "model/plan.h"

namespace planview {

inline bool InElementPool(const model::Plan& plan, int16_t i) {
    return i >= 0 && static_cast<size_t>(i) < plan.elements.ElementPool.size();
}

// Calls visit(e) for each element from start along LayerNext.
template <typename Visit>
void WalkForward(const model::Plan& plan, int16_t start, Visit&& visit) {
    const size_t bound = plan.elements.ElementPool.size();
    int16_t e = start;
    for (size_t n = 0; n < bound && InElementPool(plan, e); ++n) {
        const int16_t next = plan.elements.ElementPool[static_cast<size_t>(e)].LayerNext;
        visit(e);
        e = next;
    }
}

// The last element of the layer, -1 when it is empty.
int16_t LayerTail(const model::Plan& plan, int16_t layer);

// Calls visit(e) for each element from the layer's tail back to its head: oldest first.
template <typename Visit>
void WalkOldestFirst(const model::Plan& plan, int16_t layer, Visit&& visit) {
    const size_t bound = plan.elements.ElementPool.size();
    int16_t e = LayerTail(plan, layer);
    for (size_t n = 0; n < bound && InElementPool(plan, e); ++n) {
        const int16_t previous = plan.elements.ElementPool[static_cast<size_t>(e)].LayerPrev;
        visit(e);
        e = previous;
    }
}

}  // namespace planview
