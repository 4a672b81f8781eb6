#pragma once
// The press arms of the wall input, the wall-finish pick and the column input, which the walls
// subsystem registers with its commands.
#include <span>

#include "editor/input/canvas_arms.h"

namespace editor {

std::span<const PressArm> KabeInputPresses();
std::span<const PressArm> KabeAttrPresses();
std::span<const PressArm> HasiraPresses();

}  // namespace editor
