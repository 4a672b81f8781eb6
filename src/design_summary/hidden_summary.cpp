#include "design_summary/hidden_summary.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/commands/menseki_table.h"
#include "platform/log.h"
#include "platform/prompt.h"
#include "summary/db_field_helpers.h"
#include "summary/design_summary_dialog.h"
#include "summary/engine_db.h"
#include "summary/summary_log.h"

namespace design_summary {

namespace {

// Nobody asked for the dialog: what its steps would tell goes to the log (a database without its
// tables says so at every start otherwise); a question is answered No, which changes nothing.
class LoggedPrompt final : public platform::Prompt {
  public:
    platform::PromptAnswer Message(std::string_view text, platform::PromptIcon,
                                   platform::PromptButtons buttons, std::string_view) override {
        platform::Log(summary::LogCategory(), platform::LogLevel::Warning,
                      "design summary (unshown): " + std::string(text));
        return buttons == platform::PromptButtons::YesNo || buttons == platform::PromptButtons::YesNoCancel
                   ? platform::PromptAnswer::No
                   : platform::PromptAnswer::Ok;
    }
    std::string ChooseFolder(std::string_view, std::string_view) override { return {}; }
    std::string ChooseOpenFile(std::string_view, std::string_view, std::string_view) override { return {}; }
    std::string ChooseSaveFile(const platform::SaveChoice&) override { return {}; }
    void Beep() override {}
};

template <typename Steps>
void RunHidden(model::App& app, model::Plan& plan, const editor::Plugins& plugins, Steps&& steps) {
    summary::EngineDatabase* engine = plugins.Lent<summary::EngineDatabase>();
    if (engine == nullptr) return;
    LoggedPrompt prompt;
    summary::GaiyouDialog dialog({plan, *engine, prompt, app.dataFolder, app.sheetMenusHidden});
    dialog.DataClear();
    dialog.DataLoad();
    steps(dialog, *engine);
    dialog.Unload();
}

}  // namespace

void ResetDesignSummary(model::App& app, model::Plan& plan, const editor::Plugins& plugins) {
    RunHidden(app, plan, plugins, [](summary::GaiyouDialog&, summary::EngineDatabase&) {});
}

void RefreshSekkeiGaiyo(model::App& app, model::Plan& plan, const editor::Plugins& plugins) {
    RunHidden(app, plan, plugins, [&plan](summary::GaiyouDialog& dialog, summary::EngineDatabase& engine) {
        static_cast<void>(dialog.Command1_Click(0));
        platform::Result<platform::SqliteDb*> db = summary::MainConnectionOf(engine);
        const platform::Status written = db ? editor::WriteMensekiTable(plan, *db.value()) : db.error();
        if (!written) platform::LogRefusal(summary::LogCategory(), "area table", written.error());
    });
}

void ApplyDefaultSheets(const model::Plan& plan, const editor::Plugins& plugins) {
    const summary::EngineDatabase* engine = plugins.Lent<summary::EngineDatabase>();
    const std::vector<model::DefaultSheetEntry>& table = plan.wide.Kouhou.DefaultSheetTable;
    if (table.empty() || engine == nullptr || engine->EngineDbPath.empty()) return;
    // Rows whose names no longer match are skipped by design; a database that cannot be reached leaves
    // the lists as they were, as with no entries.
    platform::Discard(summary::ApplyPlanDefaultSheets(engine->EngineDbPath, table),
                      "the lists stay as they were");
}

}  // namespace design_summary
