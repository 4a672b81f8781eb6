#pragma once
// The window's own keys, seen before the control that has the focus: Esc asks a long operation and
// the renderer to stop, and C, V and X copy, paste and cut in the select state unless a text box of
// the window is being typed into; in the developer mode N draws the polygon being entered once more.
#include <functional>

#include "sheet/editor/sheet_key_codes.h"
#include "sheet/editor/sheet_pointer_window.h"

namespace sheet_editor {

struct SheetKeyContext {
    // A text box of the window has the focus.
    bool typing = false;
    // The renderer's stop request; none: no renderer runs.
    std::function<void()> stopRendering;
};

// Esc and the letters; true when the key was the window's. A second Esc before the wait panel shows
// again does nothing.
bool SheetLetterOrEscape(SheetPointerWindow& pw, int keyCode, const SheetKeyContext& context);

}  // namespace sheet_editor
