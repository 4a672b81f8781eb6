#pragma once
// The ground around the whole model in 3-D, built on the part kit.
#include "threed/model/part_builders.h"

namespace fixtures {

// 1500 mm beyond the scene's box on every side, at height 0; nothing on an empty scene.
void MakeGround3D(const threed::PartBuildEnv& env);

}  // namespace fixtures
