/*
 * Forwards commands of the plan window to the code that does the work, passing the editor, the run
 * or its plugins as each needs. Nothing is kept here between calls, and no undo point is taken
 * here.
 */
#include "shell/waiting_commands.h"

#include "editor/command_keys.h"
#include "editor/commands/command_boundary.h"
#include "editor/commands/delete_selected.h"
#include "editor/commands/floor_commands.h"
#include "editor/commands/group_commands.h"
#include "editor/handles/point_move.h"
#include "editor/services/environment_window.h"
#include "editor/transforms/copy_commands.h"
#include "shell/plan_steps.h"

namespace shell {

void CmdPointMove(PlanWindow& w) {
    editor::CmdPointMove(w.editor);
}

void CmdDeleteSelected(PlanWindow& w) {
    editor::CmdDeleteSelected(w.editor);
}

void CmdCopy(PlanWindow& w) {
    // The copy runs first, as the argument; its result then goes to RefuseIfFailed with the
    // command's name for the message.
    editor::RefuseIfFailed(w.editor, "複製", editor::CmdCopy(w.editor));
}

void CmdGroup(PlanWindow& w) {
    editor::CmdGroup(w.editor);
}

void CmdUnGroup(PlanWindow& w) {
    editor::CmdUnGroup(w.editor);
}

void CmdCopyKaiToKai(PlanWindow& w, model::FloorIndex source, model::FloorIndex target) {
    editor::RefuseIfFailed(w.editor, "階層コピー", editor::CmdCopyKaiToKai(w.editor, source, target));
}

void InitBihinCatalog(PlanWindow& w) {
    // Needs only the run, not the editor: the step is found by its key.
    RunPlanStep(w.run, editor::keys::kInitBihinCatalog);
}

void ShowGridChooser(PlanWindow& w, int16_t module) {
    editor::EnvironmentWindowOf(w.run.plugins).ShowGridChooser(module);
}

}  // namespace shell
