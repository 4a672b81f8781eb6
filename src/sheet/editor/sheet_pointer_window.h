#pragma once
// What the pointer's operations work on: the sheet window's logic, its pointer-side view and the part
// dialog (none: the part tool places nothing).
#include <functional>

#include "sheet/editor/sheet_editor_view.h"
#include "sheet/editor/sheet_window.h"

namespace sheet_editor {

struct SheetPointerWindow {
    SheetWindow& window;
    SheetEditorView& view;
    PartPicker* parts = nullptr;
    // Whether the site page holds a site outline; none: it holds none.
    std::function<bool()> hasShikichiOutline;
    // A click on a selectable text of a form, taken (true) before the select tool sees it; none: never.
    std::function<bool(float x, float y)> checkExClick;
    // A press on a shown handle, by its number; none: the handle takes the press and does nothing.
    std::function<void(int16_t handle, const SheetPointerEvent& event)> handlePress;

    SheetWindowState& state() { return window.state; }
    model::SheetStore& store() { return window.plan.sheet; }
};

}  // namespace sheet_editor
