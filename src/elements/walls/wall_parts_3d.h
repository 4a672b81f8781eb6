#pragma once
// The walls' small 3-D parts: porch posts and foundation strips, built on the part kit.
#include <span>

#include "model/plan.h"
#include "model/point.h"
#include "threed/model/part_builders.h"

namespace walls {

// A 110 mm post from the foundation top up to 20 mm above the lowest roof face over it (else the eaves),
// on a foundation block of its own.
void MakePorchHasira3D(const model::Plan& plan, const threed::PartBuildEnv& env, model::Point point);
// The foundation strip of a wall line (two points) or of an outline (three or more) up to the foundation
// top.
void MakeKiso3D(const model::Plan& plan, const threed::PartBuildEnv& env,
                std::span<const model::Point> points);

}  // namespace walls
