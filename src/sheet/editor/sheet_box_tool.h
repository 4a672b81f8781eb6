#pragma once
// The box tool (states 14 and 15): two corners make four lines chained into one box.
#include <span>

#include "sheet/editor/sheet_press_arms.h"

namespace sheet_editor {

std::span<const SheetPressArm> SheetBoxPresses();

}  // namespace sheet_editor
