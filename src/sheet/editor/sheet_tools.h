#pragma once
// Choosing a tool on the sheet: the command codes and the pointer states they enter, the drawing-tool
// bar and the part tool, which drops the part the dialog chose onto the view's top-left corner.
#include <cstdint>
#include <string_view>

#include "platform/result.h"
#include "sheet/editor/sheet_pointer_window.h"

namespace sheet_editor {

// Leaves the present state (guides, area zoom, form-object focus frame), hides the in-place boxes and
// rubber lines and enters the code's state; codes without one keep the state.
void NewCommand(SheetPointerWindow& pw, int16_t code);

// The drawing-tool bar's button reported pressed or released.
platform::Status Toolbar2_ButtonClick(SheetPointerWindow& pw, std::string_view key, bool pressed);
// Whether the drawing-tool bar's click runs a command for the key.
bool DrawingToolHasCommand(std::string_view key);

}  // namespace sheet_editor
