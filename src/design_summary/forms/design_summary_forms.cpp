#include "design_summary/forms/design_summary_forms.h"

#include <QPointer>
#include <memory>
#include <string>

#include "design_summary/forms/bukken_save_dlg.h"
#include "editor/command_keys.h"
#include "editor/editor.h"
#include "summary/settings_files.h"

namespace design_summary {

namespace {

// The dialog is made when first shown and only hidden afterwards: a later showing finds its name,
// list and flag as they were.
struct SaveDialogPlace {
    bool registered = false;
    QPointer<QWidget> owner;
    std::unique_ptr<BukkenSaveDlg> dialog;
};

}  // namespace

void RegisterForms(editor::Plugins& plugins, QWidget* owner) {
    SaveDialogPlace& place = plugins.Keep<SaveDialogPlace>();
    place.owner = owner;
    if (place.registered) return;
    place.registered = true;
    plugins.AddCommand(editor::keys::kMnuSaveBukkenSheet, [&place](editor::Editor& e) {
        if (!place.dialog) {
            const int16_t method = e.plan.wide.Kouhou.KouhouMethod;
            place.dialog = std::make_unique<BukkenSaveDlg>(
                method, summary::SettingsFolder(e.app.dataFolder, method == 0 ? 1 : method).value(),
                e.app.prompt, place.owner.data());
        }
        place.dialog->exec();
    });
}

}  // namespace design_summary
