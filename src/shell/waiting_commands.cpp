#include "shell/waiting_commands.h"

#include "editor/command_keys.h"
#include "editor/commands/command_boundary.h"
#include "editor/commands/delete_selected.h"
#include "editor/commands/floor_commands.h"
#include "editor/commands/group_commands.h"
#include "editor/handles/point_move.h"
#include "editor/services/environment_window.h"
#include "editor/services/underlay_window.h"
#include "editor/transforms/copy_commands.h"
#include "shell/command_keys.h"
#include "shell/mode_palette.h"
#include "shell/plan_steps.h"

namespace shell {

void CmdPointMove(PlanWindow& w) {
    editor::CmdPointMove(w.editor);
}

void CmdDeleteSelected(PlanWindow& w) {
    editor::CmdDeleteSelected(w.editor);
}

void CmdCopy(PlanWindow& w) {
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

void cmdShitae(PlanWindow& w, std::string_view command, int16_t slot) {
    if (editor::UnderlayWindowOf(w.run.plugins).cmdShitae(command, slot)) {
        w.ShitaeDispFlag = true;
        w.view.SetItemChecked(keys::kMnuDisp_Shitae, true);
        if (slot == 0) {
            // Pressing a ribbon that is down already runs nothing again.
            w.view.PressModeRibbon(kRibbonGaikou);
            static_cast<void>(editor::RunPlugged(w.editor, editor::keys::kCmdGaikouBoxInput));
        }
    }
    DrawZumen(w);
}

void InitBihinCatalog(PlanWindow& w) {
    RunPlanStep(w.run, editor::keys::kInitBihinCatalog);
}

void ShowGridChooser(PlanWindow& w, int16_t module) {
    editor::EnvironmentWindowOf(w.run.plugins).ShowGridChooser(module);
}

}  // namespace shell
