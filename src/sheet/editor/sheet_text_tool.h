#pragma once
// The text tool (state 9): a left press opens the text dialog and places its text with the box its
// measure gives, in the dialog's font, colour and alignment, which become the window's current ones.
#include <span>

#include "sheet/editor/sheet_press_arms.h"

namespace sheet_editor {

std::span<const SheetPressArm> SheetTextPresses();

}  // namespace sheet_editor
