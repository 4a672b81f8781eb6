#include "shell/plan_steps.h"

#include "editor/plugins.h"
#include "shell/editor_run.h"

namespace shell {

void RunPlanStep(EditorRun& run, std::string_view key) {
    if (const editor::Plugins::PlanStep* step = run.plugins.FindPlanStep(key)) (*step)(run.app, run.plan);
}

}  // namespace shell
