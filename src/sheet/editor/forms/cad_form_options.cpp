// The options dialog opened from the sheet window: the run's figure display settings and the
// engine database the program lends, the site area from the site plan, the area table written by
// the editor's writer.
#include "editor/commands/menseki_table.h"
#include "editor/plugins.h"
#include "model/app.h"
#include "sheet/documents/forms/cad_option_form.h"
#include "sheet/documents/sheet_options.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/engine/sheet_undo.h"
#include "summary/engine_db.h"

namespace sheet_editor {

void CADForm::WireOptions(editor::Plugins& plugins, model::App& app) {
    optionPlugins_ = &plugins;
    optionApp_ = &app;
    palette_->dialogs.options = [this](int16_t tab) { ShowOptions(tab); };
}

void CADForm::ShowOptions(int16_t tab) {
    summary::EngineDatabase* engine = optionPlugins_->Lent<summary::EngineDatabase>();
    sheet::FigureDisplaySettings& figures = optionPlugins_->Keep<sheet::FigureDisplaySettings>();
    model::Plan& plan = window_->plan;
    sheet::OptionServices services;
    services.calcMensekiList = hooks.calcMensekiList;
    services.shikichiMenseki = guides_.hooks.getShikichiMenseki;
    services.writeMensekiTable = [&plan](platform::SqliteDb& db) {
        return editor::WriteMensekiTable(plan, db);
    };
    sheet::CADOptionForm form(this, plan, optionApp_->settings, figures,
                              engine != nullptr ? engine->EngineDbPath : std::filesystem::path(),
                              optionApp_->prompt, std::move(services));
    form.SetCurrentTab(tab);
    if (hooks.optionsShown) hooks.optionsShown(form);
    form.ShowModal();
    if (!form.GetOK()) return;
    sheet::ClearSheetUndo(plan.sheet);
    if (form.IsRitumenModified()) {
        // The four elevations are drawn anew.
        plan.wide.ViewImageValid &= ~0x0F;
        if (hooks.setGaikou3D) hooks.setGaikou3D(form.GetGaikou3D());
    }
    AllDraw();
}

}  // namespace sheet_editor
