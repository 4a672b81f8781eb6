#include "design_summary/design_summary_plugin.h"

#include "design_summary/hidden_summary.h"
#include "editor/command_keys.h"
#include "editor/editor.h"

namespace design_summary {

// The dialog's own commands are its windows' (forms/); the hidden runs need none: a new plan's
// defaults, and the start without a plan or after a failed read, which also writes the area table.
void Register(editor::Plugins& plugins) {
    plugins.AddCommand(editor::keys::kResetDesignSummary,
                       [](editor::Editor& e) { ResetDesignSummary(e.app, e.plan, *e.plugins); });
    plugins.AddPlanStep(editor::keys::kRefreshSekkeiGaiyo, [&plugins](model::App& app, model::Plan& plan) {
        RefreshSekkeiGaiyo(app, plan, plugins);
    });
}

}  // namespace design_summary
