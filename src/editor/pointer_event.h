#pragma once
// A pointer event as the editor receives it: the view translates its widget events into plan
// coordinates and named buttons and modifiers before they reach the editor.
#include <cstdint>

namespace editor {

enum class MouseButton : int16_t { None = 0, Left = 1, Right = 2, Middle = 4 };

struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;

    // The 1 Shift + 2 Ctrl + 4 Alt sum that stored settings and older code compare against.
    int16_t Bits() const { return static_cast<int16_t>((shift ? 1 : 0) | (ctrl ? 2 : 0) | (alt ? 4 : 0)); }
};

struct PointerEvent {
    MouseButton button = MouseButton::None;
    KeyModifiers modifiers;
    // Plan units (millimetres, y down), unrounded.
    float x = 0;
    float y = 0;
};

}  // namespace editor
