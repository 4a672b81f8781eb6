#pragma once
// The steps subsystems registered on the run's plan, by key (Plugins::AddPlanStep) or by what befell
// the plan (Plugins::AddPlanEventStep): they need no plan window, so the start-up runs them too.
#include <string_view>

#include "editor/plugins.h"

namespace shell {

struct EditorRun;

// Runs the step registered under the key on the run's plan; nothing while none is registered.
void RunPlanStep(EditorRun& run, std::string_view key);
void RunPlanEvent(EditorRun& run, editor::PlanEvent event);

}  // namespace shell
