#pragma once
// What the pointer shows in fitting input, which the fittings register for its state.
#include <span>

#include "editor/canvas_arms.h"

namespace fittings {

std::span<const editor::MoveEcho> TateguEchoes();

}  // namespace fittings
