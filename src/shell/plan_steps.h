#pragma once
// The named steps a subsystem registered on the run's plan (Plugins::AddPlanStep): they need no plan
// window, so the start-up runs them too.
#include <string_view>

namespace shell {

struct EditorRun;

// Runs the step registered under the key on the run's plan; nothing while none is registered.
void RunPlanStep(EditorRun& run, std::string_view key);

}  // namespace shell
