#pragma once
// The outer walls of a floor: a face half a wall off every edge of the floor outline, mitred at the
// corners and topped under the lowest roof over it, a vent plate under each gable apex, and the walls and
// undersides of rooms that project from the outline.
#include "model/indices.h"
#include "threed/model/wall_faces.h"

namespace walls {

void BuildGaisyuKabe(const threed::WallBuildEnv& env, model::FloorIndex floor, model::ElementIndex outline);

}  // namespace walls
