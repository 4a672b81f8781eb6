#pragma once
// What the pointer's operations work on: the sheet window's logic, its pointer-side view, the part
// dialog (none: the part tool places nothing), the text dialog and the form objects' templates.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "editor/plan_dialogs.h"
#include "platform/canvas_types.h"
#include "sheet/documents/form_objects.h"
#include "sheet/documents/text_dialog.h"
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
    // The plan window's small dialogs (the rotation angle, the input box); none: every one cancelled.
    editor::PlanDialogs* dialogs = nullptr;
    // A fresh text dialog for one use; none: the text tool and the selectable texts add nothing.
    std::function<std::unique_ptr<sheet::SheetTextDialog>()> textDialog{};
    // The hidden controls form objects are measured on; none: nothing is inserted.
    sheet::FormObjectTemplates* objectTemplates = nullptr;

    SheetWindowState& state() { return window.state; }
    model::SheetStore& store() { return window.plan.sheet; }
};

}  // namespace sheet_editor
