#pragma once
// The plan window's commands that hand their work on: to the editor's commands on the selection and the
// floors (their refusals told in the window's words), to a step of the run, to a window lent to the
// registry. The subsystems' own commands have no function here: the dispatch
// runs what they registered (shell/plugged_commands.h).
#include <cstdint>
#include <string_view>

#include "shell/plan_window.h"

namespace shell {

// ---- Vertex move, editing of the selection and of floors ----
void CmdPointMove(PlanWindow& w);
void CmdDeleteSelected(PlanWindow& w);
void CmdCopy(PlanWindow& w);
void CmdGroup(PlanWindow& w);
void CmdUnGroup(PlanWindow& w);
void CmdCopyKaiToKai(PlanWindow& w, model::FloorIndex source, model::FloorIndex target);

// ---- The catalogue, the drawing settings ----
void InitBihinCatalog(PlanWindow& w);
// The drawing-settings quick dialog with the grid of the module preselected.
void ShowGridChooser(PlanWindow& w, int16_t module);

}  // namespace shell
