#pragma once
// The press arms of the three auxiliary-line states, which the annotations register.
#include <span>

#include "editor/canvas_arms.h"

namespace annotations {

std::span<const editor::PressArm> HojyoPresses();

}  // namespace annotations
