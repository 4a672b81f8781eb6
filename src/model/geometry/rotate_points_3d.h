#pragma once
// Turning 3-D part points about the vertical axis, shared by every builder that lays a part along a plan
// direction (roof parts, bay windows, hoods).
#include <span>

#include "model/scene_builder.h"

namespace model {

// In place, each (x, h, y) becomes (nearest(x·c + y·s), h, nearest(y·c - x·s)).
void RotatePoints3D(std::span<ScenePoint> points, double s, double c);

}  // namespace model
