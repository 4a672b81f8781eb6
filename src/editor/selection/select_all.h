#pragma once
// What select-all takes, in the order it selects them: each element given here is toggled with its
// whole group.
#include <cstdint>
#include <vector>

#include "model/plan.h"

namespace editor {

enum class ExteriorParts { Include, Leave };

// Of the floor: rooms, fixtures and texts, stairs, lines, dimensions, wall-thickness marks and groups
// of its rooms layer, its fittings, its plain wall lines (subtype 0), and with Include the plain placed
// parts of the exterior layer; only elements heading a ring or in none. Exterior areas are never taken.
std::vector<model::ElementIndex> FloorSelectAll(const model::Plan& plan, model::FloorIndex floor,
                                                ExteriorParts exterior);

// Of the floor: roof faces and eaves bases of the roof layer, dormers, chimneys and roof windows of the
// roof-parts layer, generated ones too, whatever their group.
std::vector<model::ElementIndex> RoofSelectAll(const model::Plan& plan, model::FloorIndex floor);

}  // namespace editor
