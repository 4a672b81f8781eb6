/*
 * Places a new text where the left button is pressed. The press fixes the first corner, the dialog
 * gives the string and its look, and the measured size gives the second corner. The accepted font,
 * colour and alignment go back into the window's style, from which the next dialog is filled.
 */
#include "sheet/editor/sheet_text_tool.h"

#include <cmath>
#include <memory>
#include <string>

#include "sheet/documents/text_dialog.h"
#include "sheet/editor/sheet_pointer_steps.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_text_surface_qt.h"
#include "sheet/engine/sheet_undo.h"

namespace sheet_editor {
namespace {

sheet::SheetFont SheetFontOf(const platform::CanvasFont& f) {
    return {f.name, f.size, f.bold, f.italic, f.underline, f.strikethrough};
}

AfterPress TextPress(SheetPointerWindow& pw, const SheetPointerEvent& event) {
    if (event.button != SheetButton::Left) return AfterPress::NoCursor;
    SheetWindowState& s = pw.state();
    // The corner is stored before the dialog opens, so it is set even when the dialog is
    // cancelled.
    s.pointer.TextRect[0] = RoundedPoint(event.x, event.y);
    if (!pw.textDialog) return AfterPress::NoCursor;
    std::unique_ptr<sheet::SheetTextDialog> dialog = pw.textDialog();
    if (dialog == nullptr) return AfterPress::NoCursor;
    // A window with no font chosen yet offers the canvas default.
    dialog->SetFontObj(s.style.CurTextFont.value_or(platform::CanvasFont{}), s.style.CurTextColor);
    dialog->SetAlign(s.style.CurTextAlign);
    if (s.job.FormMode == kModePrintForm) {
        dialog->SetupDatabase(sheet::TextValueDatabasePath(pw.window.services.options.pictures.program));
        dialog->SetupListForMente();
    }
    dialog->ShowModal();
    if (!dialog->OK()) return AfterPress::NoCursor;
    platform::CanvasFont font;
    // The colour is written straight into the window's style. This and the two lines below run
    // before the test for an empty text, so accepting the dialog without a string still changes
    // the current style.
    dialog->GetFontObj(font, s.style.CurTextColor);
    s.style.CurTextFont = font;
    s.style.CurTextAlign = dialog->GetAlign();
    const std::string text = dialog->GetString();
    // An empty text adds nothing, so it takes no undo point either.
    if (text.empty()) return AfterPress::NoCursor;
    // Twenty units to the point, the scale ModifyString also uses, so a later refit measures
    // alike.
    sheet::QtSheetTextSurface measure(20.0);
    measure.SetFont(SheetFontOf(font));
    const sheet::SheetTextExtent size = measure.MeasureText(text);
    const model::Point p1 = s.pointer.TextRect[0];
    const model::Point p2{p1.x + static_cast<int32_t>(std::nearbyint(size.width)),
                          p1.y + static_cast<int32_t>(std::nearbyint(size.height))};
    s.pointer.TextRect[1] = p2;
    model::SheetStore& store = pw.store();
    // Saved before the text is added, so that undoing takes the text away again.
    sheet::SaveSheetUndoPoint(store);
    sheet::AddSheetText(store, p1, p2, text, SheetFontOf(font), s.style.CurTextColor, s.style.CurTextAlign);
    RedrawPointerWindow(pw);
    return AfterPress::NoCursor;
}

constexpr SheetPressArm kTextPresses[] = {
    {SheetStateText, TextPress},
};

}  // namespace

std::span<const SheetPressArm> SheetTextPresses() {
    return kTextPresses;
}

}  // namespace sheet_editor
