#pragma once
// The elements of a layer that a search near a point can find, in the order of the layer's walk: the
// store's grid gives those whose point boxes, grown by the search's reach, hold the point; when the grid
// cannot answer, the whole layer is walked. A search applies its own tests and tie rules to them as to the
// walk, so its answer is the walk's.
#include <cstdint>
#include <vector>

#include "model/element_chain.h"

namespace model {

// visit(element) returns true to stop.
template <typename Visit>
void ForElementsNear(const Plan& plan, LayerIndex layer, Point p, int64_t reach, Visit visit) {
    std::vector<ElementIndex> near;
    if (plan.elements.Grid.Near(plan.elements, layer, p, reach, near)) {
        for (ElementIndex i : near)
            if (visit(i)) return;
        return;
    }
    for (ElementIndex i : LayerElements(plan, layer))
        if (visit(i)) return;
}

}  // namespace model
