#pragma once
// The move echoes of the auxiliary-line input and offset states, which the annotations register.
#include <span>

#include "editor/canvas_arms.h"

namespace annotations {

std::span<const editor::MoveEcho> HojyoEchoes();

}  // namespace annotations
