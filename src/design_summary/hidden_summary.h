#pragma once
// The design summary run without its window, on the engine database the program lent the registry.
#include "editor/plugins.h"
#include "model/app.h"
#include "model/plan.h"

namespace design_summary {

// A new plan: the defaults (DataClear), then DataLoad; nothing is shown.
void ResetDesignSummary(model::App& app, model::Plan& plan, const editor::Plugins& plugins);
// As the reset, then the OK path, and the plan's areas written to the engine database's area table.
void RefreshSekkeiGaiyo(model::App& app, model::Plan& plan, const editor::Plugins& plugins);
// A plan that was read: its construction method's default sheets go into the engine database's room,
// fixture and item lists.
void ApplyDefaultSheets(const model::Plan& plan, const editor::Plugins& plugins);

}  // namespace design_summary
