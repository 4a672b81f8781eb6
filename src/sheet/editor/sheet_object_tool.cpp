/*
 * Handles form objects on the sheet: presses, insertion, the focus frame and clicks on selectable
 * text. The pointer code gets ObjectPress through the SheetObjectPresses table, while the other
 * functions are called directly. They pass the work to the sheet functions on pw.store() and
 * redraw where the picture changes.
 */
#include "sheet/editor/sheet_object_tool.h"

#include <memory>
#include <optional>

#include "sheet/documents/form_objects.h"
#include "sheet/editor/sheet_handles.h"
#include "sheet/editor/sheet_pointer_steps.h"

namespace sheet_editor {
namespace {

// Turns a pixel distance into sheet units at the picture's current scale, so the hit tests reach
// the same distance on screen at any zoom.
float PixelsInSheetUnits(SheetPointerWindow& pw, double pixels) {
    return static_cast<float>(
        pw.window.view.Picture().ScaleX(pixels, platform::ScaleUnits::Pixels, platform::ScaleUnits::User));
}

// A right press counts only in debug mode. Any button, acted on or not, ends with
// AfterPress::Cursor.
AfterPress ObjectPress(SheetPointerWindow& pw, const SheetPointerEvent& event) {
    if (event.button == SheetButton::Left) {
        ClickObject(pw, event.x, event.y, false);
    } else if (event.button == SheetButton::Right && pw.window.run.DebugMode) {
        ClickObject(pw, event.x, event.y, true);
    }
    return AfterPress::Cursor;
}

constexpr SheetPressArm kObjectPresses[] = {
    {SheetStateOperateObjects, ObjectPress},
};

}  // namespace

std::span<const SheetPressArm> SheetObjectPresses() {
    return kObjectPresses;
}

// Does nothing without templates. The object is given the picture's left and top scale edges as
// its position, together with the current zoom.
void InsertObject(SheetPointerWindow& pw, std::string_view kind) {
    if (pw.objectTemplates == nullptr) return;
    const platform::Canvas& box = pw.window.view.Picture();
    sheet::InsertFormObject(pw.store(), *pw.objectTemplates, kind, box.ScaleLeft(), box.ScaleTop(),
                            pw.state().zoom.ViewZoom);
    RedrawPointerWindow(pw);
}

void SetObjFocus(SheetPointerWindow& pw, model::SheetEntryIndex entry) {
    SheetOverlayBox& frame = pw.view.Overlay().Shape2;
    const std::optional<model::BoundingBox> box = sheet::ObjectFrame(pw.store(), entry);
    frame.visible = box.has_value();
    // An entry without a frame hides the shape, whose old corners are left unchanged.
    if (box) {
        frame.min = box->min;
        frame.max = box->max;
    }
}

void ClickObject(SheetPointerWindow& pw, float, float, bool) {
    RedrawPointerWindow(pw);
}

// True means a selectable text lay within three pixels, even if no dialog was available or nothing
// was changed. The marks are remade and the window redrawn only when ExMakeEvent returns true.
bool CheckExClick(SheetPointerWindow& pw, float x, float y) {
    if (pw.state().job.FormMode == kModePrintForm) return false;
    const int32_t text = sheet::SelectableTextAt(pw.store(), x, y, PixelsInSheetUnits(pw, 3));
    if (text < 0) return false;
    if (pw.textDialog) {
        if (std::unique_ptr<sheet::SheetTextDialog> dialog = pw.textDialog()) {
            if (sheet::ExMakeEvent(
                    pw.store(), text, *dialog,
                    sheet::TextValueDatabasePath(pw.window.services.options.pictures.program))) {
                RemakeSelectMark(pw);
                RedrawPointerWindow(pw);
            }
        }
    }
    return true;
}

bool IsSelectedAtPoint(SheetPointerWindow& pw, float x, float y) {
    return sheet::IsSelectedAtPoint(pw.store(), x, y, PixelsInSheetUnits(pw, 3));
}

void mnuSetObject(SheetPointerWindow& pw) {
    sheet::SetObjectTarget(pw.store());
}

}  // namespace sheet_editor
