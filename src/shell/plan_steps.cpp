/*
 * Runs what subsystems registered in the run's plugins, by key or by event, on its app and plan.
 */
#include "shell/plan_steps.h"

#include "shell/editor_run.h"

namespace shell {

void RunPlanStep(EditorRun& run, std::string_view key) {
    if (const editor::Plugins::PlanStep* step = run.plugins.FindPlanStep(key)) (*step)(run.app, run.plan);
}

void RunPlanEvent(EditorRun& run, editor::PlanEvent event) {
    editor::RunPlanEvent(run.plugins, event, run.app, run.plan);
}

}  // namespace shell
