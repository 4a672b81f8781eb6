#pragma once
// The elements of a layer that a search near a point can find, in the order of the layer's walk: the
// store's grid gives those whose point boxes, grown by the search's reach, hold the point; when the grid
// cannot answer, the whole layer is walked. A search applies its own tests and tie rules to them as to the
// walk, so its answer is the walk's.
#include <cstdint>
#include <vector>

#include "model/element_chain.h"

namespace editor {

// visit(element) returns true to stop.
template <typename Visit>
void ForElementsNear(const model::Plan& plan, model::LayerIndex layer, model::Point p, int64_t reach,
                     Visit visit) {
    std::vector<model::ElementIndex> near;
    if (plan.elements.Grid.Near(plan.elements, layer, p, reach, near)) {
        for (model::ElementIndex i : near)
            if (visit(i)) return;
        return;
    }
    for (model::ElementIndex i : model::LayerElements(plan, layer))
        if (visit(i)) return;
}

}  // namespace editor
