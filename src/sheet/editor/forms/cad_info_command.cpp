#include "sheet/editor/forms/cad_info_command.h"

#include <QApplication>
#include <memory>

#include "model/sheet_layer_slots.h"
#include "sheet/documents/forms/cad_info_form.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/forms/sheet_editor_forms_plugin.h"
#include "sheet/editor/sheet_modes.h"
#include "sheet/editor/sheet_page_button.h"
#include "sheet/editor/sheet_pages.h"
#include "sheet/editor/sheet_window_state.h"

namespace sheet_editor {
void ShowLayerAsPrintForm(editor::Editor& e, const std::string& book, model::SheetLayerIndex layer,
                          QWidget* owner) {
    std::unique_ptr<CADForm> form = MakeCADForm(*e.plugins, e.app, e.plan);
    if (owner != nullptr) form->setParent(owner, form->windowFlags());
    form->Pointer().dialogs = e.dialogs;
    SheetWindow& w = form->Window();
    if (platform::Status s = ChangeFormStyle(w, kModePrintForm); !s) {
        e.app.prompt.Message(s.error().message, platform::PromptIcon::Error);
        return;
    }
    ChangeBook(w, book);
    SetWorkLayer(w, layer);
    model::SetCurSheetLayer(e.plan.sheet, layer);
    PageButton(w);
    form->ShowModal();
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
