#pragma once
// What the pointer's operations work on: the sheet window's logic, its pointer-side view and the part
// dialog (none: the part tool places nothing).
#include <cstdint>
#include <functional>
#include <string>

#include "editor/plan_dialogs.h"
#include "platform/canvas_types.h"
#include "sheet/editor/sheet_editor_view.h"
#include "sheet/editor/sheet_window.h"

namespace sheet_editor {

// What the text dialog edits: a text's string, font with colour, and alignment code; in the print-form
// editor the dialog offers the template's value lists.
struct SheetTextEdit {
    std::string text;
    platform::CanvasFont font;
    platform::Color colour = 0;
    int16_t align = 0;
    bool printForm = false;
};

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
    // The plan window's small dialogs (the rotation angle, the input box); none: every one cancelled.
    editor::PlanDialogs* dialogs = nullptr;
    // The text dialog shown modally over the edit, true when confirmed; none: cancelled.
    std::function<bool(SheetTextEdit& edit)> EditSheetText;

    SheetWindowState& state() { return window.state; }
    model::SheetStore& store() { return window.plan.sheet; }
};

}  // namespace sheet_editor
