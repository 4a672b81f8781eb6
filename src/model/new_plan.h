#pragma once
// The empty plan: a new plan, the start-up state and the state a plan file is read into.
#include "model/app.h"
#include "model/plan.h"
#include "model/sheet_services.h"

namespace model {

// Empties the element store and every kind-record table, the change stamps, texture marks and the
// sheet workspace, and loads the plan defaults from heimen.ini of the data folder. The property
// record, construction settings, spare text, texture table and exterior texture set start from
// their defaults as well; the grid table and the fixture catalogue stay.
void ResetPlanData(App& app, Plan& plan, SheetServices& sheet);

}  // namespace model
