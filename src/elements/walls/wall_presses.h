#pragma once
// The press arms of the wall input, the wall-finish pick and the column input, and the echo of the
// wall-finish pick, which the walls subsystem registers with its commands.
#include <span>

#include "editor/canvas_arms.h"
#include "editor/plugins.h"

namespace walls {

std::span<const editor::PressArm> KabeInputPresses();
std::span<const editor::PressArm> KabeAttrPresses();
std::span<const editor::PressArm> HasiraPresses();
// The wall-finish pick's echo and the highlight taken away as the state ends.
void AddKabeAttrEcho(editor::Plugins& plugins);

}  // namespace walls
