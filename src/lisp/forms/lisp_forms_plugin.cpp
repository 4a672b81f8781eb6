/*
 * Ties the Lisp interpreter to its console window and to the sheet window that scripts draw in.
 * The menu command runs OpenConsole, which points the sheet window at the current plan, makes the
 * session if there is none, and then shows and raises the console. The objects sit in one
 * LispForms record held by the plugin registry, so a later call finds the same session. SetSession
 * has to run before Console, and SetRun before the sheet window is first used, because both check
 * for what these calls supply.
 */
#include "lisp/forms/lisp_forms_plugin.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "sheet/documents/forms/text_edit_form.h"
#include "sheet/editor/forms/sheet_editor_forms_plugin.h"
#include "sheet/editor/sheet_modes.h"
#include "sheet/editor/sheet_page_button.h"
#include "sheet/editor/sheet_pages.h"

namespace lisp {

// The form is made by whichever call comes first; the following calls then change that same form
// until ShowModal drops it.
sheet_editor::CADForm& CadFormWindow::Loaded() {
    KEST_CHECK(app_ != nullptr && plan_ != nullptr);
    if (!form_) form_ = sheet_editor::MakeCADForm(plugins_, *app_, *plan_);
    return *form_;
}

platform::Status CadFormWindow::ChangeFormStyle(int16_t mode) {
    return sheet_editor::ChangeFormStyle(Loaded().Window(), mode);
}

void CadFormWindow::ChangeBook(std::string_view name) {
    sheet_editor::ChangeBook(Loaded().Window(), name);
}

void CadFormWindow::SetWorkLayer(model::SheetLayerIndex layer) {
    sheet_editor::SetWorkLayer(Loaded().Window(), layer);
}

void CadFormWindow::PageButton() {
    sheet_editor::PageButton(Loaded().Window());
}

void CadFormWindow::ShowModal() {
    Loaded().ShowModal();
    // Dropped after the dialog ends, so that the next drawing starts from a fresh form.
    form_.reset();
}

QtConsoleWindows::~QtConsoleWindows() {
    // A window Qt has already deleted leaves a null pointer here, and deleting null does nothing.
    for (const QPointer<TempForm>& closing : closing_) delete closing.data();
    delete form_.data();
}

ConsoleView& QtConsoleWindows::Console() {
    KEST_CHECK(session_ != nullptr);
    if (!form_) {
        form_ = new TempForm(*session_);
        form_->setAttribute(Qt::WA_DeleteOnClose);
        form_->closed = [this] { Forget(); };
        // The number tells one console from the next: the first window has 1, Serial gives 0 while
        // none is open, and a reopened one has 2.
        ++serial_;
    }
    return *form_;
}

void QtConsoleWindows::Forget() {
    // Deleted once the event that closed it has ended: the console may be inside its own handler.
    if (form_) {
        form_->deleteLater();
        // Windows already deleted are dropped here, so the list does not grow with each close.
        std::erase_if(closing_, [](const QPointer<TempForm>& gone) { return gone.isNull(); });
        closing_.push_back(form_);
    }
    form_.clear();
}

void QtConsoleWindows::CloseConsole() {
    if (!form_) return;
    TempForm* form = form_.data();
    // Unhooked first, so that a late close event of this window cannot make Forget drop a newer
    // one.
    form->closed = nullptr;
    Forget();
    form->hide();
}

void QtConsoleWindows::PulseWaitPointer() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QApplication::restoreOverrideCursor();
}

void QtConsoleWindows::LetEventsThrough() {
    QCoreApplication::processEvents();
}

HostSheetWindow& SheetWindowOf(editor::Plugins& plugins) {
    LispForms& forms = plugins.Keep<LispForms>();
    if (!forms.sheetWindow) {
        forms.sheetWindow = std::make_unique<CadFormWindow>(plugins);
        // Shown for the script to look at: nothing is given to it or read back.
        forms.sheetWindow->showTextEditForm = [&forms] {
            // The console is looked up when the hook runs, since it may have been closed and made
            // anew since the hook was set.
            sheet::TextEditForm dialog(forms.windows.Form());
            dialog.ShowModal();
        };
    }
    return *forms.sheetWindow;
}

void RegisterForms(editor::Plugins& plugins) {
    static_cast<void>(SheetWindowOf(plugins));
    plugins.AddCommand(std::string(kMnuLisp), [](editor::Editor& e) {
        if (e.plugins != nullptr) static_cast<void>(OpenConsole(*e.plugins, e.app, e.plan));
    });
}

TempForm& OpenConsole(editor::Plugins& plugins, model::App& app, model::Plan& plan) {
    static_cast<void>(SheetWindowOf(plugins));
    LispForms& forms = plugins.Keep<LispForms>();
    // The window a script's CadDraw opens shows the run's plan.
    forms.sheetWindow->SetRun(app, plan);
    if (!forms.session) {
        forms.session = std::make_unique<LispSession>(plan.sheet, *forms.sheetWindow, forms.windows,
                                                      app.prompt, app.programFolder);
        forms.windows.SetSession(forms.session.get());
        static_cast<void>(forms.session->Machine());
    }
    static_cast<void>(forms.windows.Console());
    TempForm* form = forms.windows.Form();
    form->show();
    form->raise();
    form->activateWindow();
    return *form;
}

}  // namespace lisp
