/*
 * Opens the layer information dialog and, when it asks for a layer, shows that layer in a
 * short-lived sheet window in the print-form mode. The dialog reaches ShowLayerAsPrintForm through
 * a callback, and both work on the same sheet tables in e.plan.sheet.
 */
#include "sheet/editor/forms/cad_info_command.h"

#include <QApplication>
#include <memory>
#include <string_view>

#include "model/sheet_layer_slots.h"
#include "sheet/documents/forms/cad_info_form.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/forms/sheet_editor_forms_plugin.h"
#include "sheet/editor/sheet_modes.h"
#include "sheet/editor/sheet_page_button.h"
#include "sheet/editor/sheet_pages.h"
#include "sheet/editor/sheet_window_state.h"
#include "sheet/engine/sheet_books.h"

namespace sheet_editor {
namespace {

constexpr std::string_view kPrintFormBook = "印刷フォーム";

}  // namespace

void ShowLayerAsPrintForm(editor::Editor& e, const std::string& book, model::SheetLayerIndex layer,
                          QWidget* owner) {
    // The print-form mode opens the user's book, making it when missing: one made here goes again.
    const bool hadForms = sheet::FindSheetBook(e.plan.sheet, kPrintFormBook) != model::kNoSheetBook;
    std::unique_ptr<CADForm> form = MakeCADForm(*e.plugins, e.app, e.plan);
    // setParent without flags would reset them and turn the window into a child widget inside
    // owner.
    if (owner != nullptr) form->setParent(owner, form->windowFlags());
    form->Pointer().dialogs = e.dialogs;
    SheetWindow& w = form->Window();
    if (platform::Status s = ChangeFormStyle(w, kModePrintForm); !s) {
        e.app.prompt.Message(s.error().message, platform::PromptIcon::Error);
    } else {
        // Book and layer are set after the mode, because the mode change opens a book of its own.
        ChangeBook(w, book);
        SetWorkLayer(w, layer);
        model::SetCurSheetLayer(e.plan.sheet, layer);
        PageButton(w);
        form->ShowModal();
    }
    // The window is destroyed before the book is deleted, so it never outlives a book it may be
    // using.
    form.reset();
    if (!hadForms) sheet::DeleteSheetBook(e.plan.sheet, sheet::FindSheetBook(e.plan.sheet, kPrintFormBook));
}

void mnuDebugCad_Click(editor::Editor& e) {
    sheet::CADInfoForm info(
        e.plan.sheet,
        [&e](const std::string& book, model::SheetLayerIndex layer, QWidget* owner) {
            ShowLayerAsPrintForm(e, book, layer, owner);
        },
        QApplication::activeWindow());
    info.exec();
}

}  // namespace sheet_editor
