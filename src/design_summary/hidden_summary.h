#pragma once
// The design summary run without its window, on the engine database the program lent the registry.
#include "editor/plugins.h"
#include "model/app.h"
#include "model/plan.h"
#include "summary/quantity_state.h"

namespace design_summary {

// A new plan: the defaults (DataClear), then DataLoad; nothing is shown.
void ResetDesignSummary(model::App& app, model::Plan& plan, const editor::Plugins& plugins);
// As the reset, then the OK path, and the plan's areas written to the engine database's area table.
void RefreshSekkeiGaiyo(model::App& app, model::Plan& plan, const editor::Plugins& plugins);

// The area table the open plan's formulas read: the program's, else one the registry keeps.
summary::QuantityState& QuantitiesOf(editor::Plugins& plugins);

}  // namespace design_summary
