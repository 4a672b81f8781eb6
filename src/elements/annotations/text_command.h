#pragma once
// The text command: each left click commits the text typed so far and opens the editor at the snapped
// click; any other button drops the text being typed.
#include <span>

#include "editor/canvas_arms.h"

namespace editor {
struct Editor;
}

namespace annotations {

void CmdInputText(editor::Editor& e);
std::span<const editor::PressArm> TextPresses();

}  // namespace annotations
