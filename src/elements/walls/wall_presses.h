#pragma once
// The press arms of the wall input, the wall-finish pick and the column input, which the walls
// subsystem registers with its commands.
#include <span>

#include "editor/input/canvas_arms.h"

namespace walls {

std::span<const editor::PressArm> KabeInputPresses();
std::span<const editor::PressArm> KabeAttrPresses();
std::span<const editor::PressArm> HasiraPresses();

}  // namespace walls
