#pragma once
// The elements of a layer that a search near a point or over a box can find, in the order of the layer's
// walk: the store's grid gives those whose point boxes, grown by the search's reach, hold the point (or
// meet the box); when the grid cannot answer, the whole layer is walked. A search applies its own tests
// and tie rules to them as to the walk, so its answer is the walk's.
#include <algorithm>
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

// The same for the elements whose point boxes may meet the box lo-hi: the grid answers for the square
// about the box's middle that holds the box, so a search still tests what it is given.
template <typename Visit>
void ForElementsInBox(const Plan& plan, LayerIndex layer, Point lo, Point hi, Visit visit) {
    const Point middle{static_cast<int32_t>((int64_t{lo.x} + hi.x) / 2),
                       static_cast<int32_t>((int64_t{lo.y} + hi.y) / 2)};
    const int64_t reach = std::max(int64_t{hi.x} - middle.x, int64_t{hi.y} - middle.y) + 1;
    ForElementsNear(plan, layer, middle, reach, visit);
}

}  // namespace model
