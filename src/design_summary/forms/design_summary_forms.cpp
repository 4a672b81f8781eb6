/*
 * Ties the design summary's windows to editor commands. RegisterForms keeps one SaveDialogPlace
 * among the plugins, and its commands capture that place by reference, so they use the owner that
 * is current when they run. ShowDesignSummary instead builds a new form at each call and takes it
 * through load, modal loop and unload.
 */
#include "design_summary/forms/design_summary_forms.h"

#include <QPointer>
#include <memory>
#include <string>

#include "design_summary/bukken_save.h"
#include "design_summary/forms/bukken_save_dlg.h"
#include "design_summary/forms/sekkei_gaiyo_form.h"
#include "design_summary/hidden_summary.h"
#include "editor/command_keys.h"
#include "editor/editor.h"
#include "editor/plan_area_services.h"
#include "editor/services/plan_quantities.h"
#include "editor/site_area.h"
#include "model/change_stamps.h"
#include "model/plan_file/block_tags.h"
#include "summary/engine_db.h"

namespace design_summary {

namespace {

// The save dialog is made when first shown and only hidden afterwards: a later showing finds its name,
// list and flag as they were.
struct SaveDialogPlace {
    bool registered = false;
    // A QPointer becomes null when its widget is destroyed, so a command run after that passes a
    // null parent and not a dangling one.
    QPointer<QWidget> owner;
    std::unique_ptr<BukkenSaveDlg> dialog;
};

}  // namespace

void ShowDesignSummary(editor::Editor& e, QWidget* owner) {
    summary::EngineDatabase* engine = e.plugins->Lent<summary::EngineDatabase>();
    // Without a lent engine database the command ends silently.
    if (engine == nullptr) return;
    // The form keeps a reference to areas, so areas is declared before it and destroyed after it.
    editor::PlanAreaServices areas(e.plan, e.rows, e.gaisyuStamps, e.plugins->Lent<editor::SiteArea>());
    editor::PlanDialogs* dialogs = e.dialogs;
    summary::InputBoxAsk ask = [dialogs](std::string_view prompt, std::string_view title,
                                         std::string_view start) {
        // With no dialogs to ask through, the answer is an empty string.
        return dialogs == nullptr ? std::string() : dialogs->InputBox(prompt, title, start);
    };
    SekkeiGaiyoForm form({e.plan, *engine, e.app.prompt, e.app.dataFolder, e.app.sheetMenusHidden}, areas,
                         editor::QuantitiesOf(*e.plugins), ask, owner);
    form.DataLoad();
    form.exec();
    if (form.OK()) model::BumpChangeStamp(e.plan, model::TagBukken);
    form.Unload();
}

void RegisterForms(editor::Plugins& plugins, QWidget* owner) {
    SaveDialogPlace& place = plugins.Keep<SaveDialogPlace>();
    place.owner = owner;
    // A repeated call replaces the owner and stops here, so the commands are not added a second
    // time.
    if (place.registered) return;
    place.registered = true;
    plugins.AddCommand(editor::keys::kMnuSaveBukkenSheet, [&place](editor::Editor& e) {
        if (!place.dialog) {
            const int16_t method = e.plan.wide.Kouhou.KouhouMethod;
            place.dialog = std::make_unique<BukkenSaveDlg>(method, SaveDialogFolder(e.app.dataFolder, method),
                                                           e.app.prompt, place.owner.data());
        }
        place.dialog->exec();
    });
    for (std::string_view key : {editor::keys::kShowDesignSummary, editor::keys::kMnuSekkeiGaiyou})
        plugins.AddCommand(key, [&place](editor::Editor& e) { ShowDesignSummary(e, place.owner.data()); });
}

}  // namespace design_summary
