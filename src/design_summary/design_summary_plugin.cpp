#include "design_summary/design_summary_plugin.h"

#include "design_summary/hidden_summary.h"

namespace design_summary {

// The dialog's own commands are its windows' (forms/); the hidden runs need none: a new plan's
// defaults, and the start without a plan or after a failed read, which also writes the area table.
void Register(editor::Plugins& plugins) {
    plugins.AddPlanEventStep(editor::PlanEvent::Renewed, [&plugins](model::App& app, model::Plan& plan) {
        ResetDesignSummary(app, plan, plugins);
    });
    plugins.AddPlanEventStep(editor::PlanEvent::Read, [&plugins](model::App&, model::Plan& plan) {
        ApplyDefaultSheets(plan, plugins);
    });
    plugins.AddPlanEventStep(editor::PlanEvent::NotRead, [&plugins](model::App& app, model::Plan& plan) {
        RefreshSekkeiGaiyo(app, plan, plugins);
    });
}

}  // namespace design_summary
