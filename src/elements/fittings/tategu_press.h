#pragma once
// The presses of fitting input, which the fittings register for its state.
#include <span>

#include "editor/canvas_arms.h"

namespace fittings {

std::span<const editor::PressArm> TateguPresses();

}  // namespace fittings
