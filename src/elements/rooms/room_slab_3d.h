#pragma once
// The raised slab of an outdoor floor in 3-D, built on the part kit.
#include <cstdint>
#include <span>
#include <string_view>

#include "model/plan.h"
#include "model/point.h"
#include "threed/model/part_builders.h"

namespace rooms {

// An outdoor floor's outline raised from base by thickness; nothing when the current source has bit
// 0x200 in its sub type.
void MakeRoomSlab3D(const model::Plan& plan, const threed::PartBuildEnv& env,
                    std::span<const model::Point> points, int32_t base, int16_t thickness,
                    std::string_view textureName, bool smallOffset);

}  // namespace rooms
