#pragma once
// The plan window's commands and steps whose work belongs to subsystems. Each is a named step that runs
// what a subsystem registered under its toolbar key or its own name (editor::Plugins), and nothing while
// none is registered, so that the commands calling it keep their order.
#include <cstdint>

#include "shell/plan_window.h"

namespace shell {

// ---- Plan input commands (fittings, walls, fixtures, roofs, exterior, texts, compass, auxiliary
// lines, vertex move) ----
void CmdInputTategu(PlanWindow& w);
void CmdInputKabe(PlanWindow& w);
void cmdInputBihin(PlanWindow& w);
void CmdInputYane(PlanWindow& w);
void CmdChangeKabeAttr(PlanWindow& w);
void CmdGaikouInput(PlanWindow& w);
void CmdInputText(PlanWindow& w);
void CmdHoui(PlanWindow& w);
void CmdHojyoInput2(PlanWindow& w);
void CmdPointMove(PlanWindow& w);

// ---- Editing of the selection and of floors ----
void CmdDeleteSelected(PlanWindow& w);
void CmdCopy(PlanWindow& w);
void CmdGroup(PlanWindow& w);
void CmdUnGroup(PlanWindow& w);
void CmdCopyKaiToKai(PlanWindow& w, model::FloorIndex source, model::FloorIndex target);
// The room palette's entry given to the selected rooms.
void ChangeRoomName(PlanWindow& w);
// The room items of the canvas popups: the merge, the label edit and the label's size display (0 to 3).
void CmdRoomConnect(PlanWindow& w);
void EditRoomName(PlanWindow& w);
void SetRoomSizeDisp(PlanWindow& w, int16_t mode);
// Clears the auxiliary-line selection.
void ClearHojyoSelect(PlanWindow& w);

// ---- Printing, pictures and the sheet editor ----
void mnuPrintHeimen_Click(PlanWindow& w);
void mnuBMPWrite_Click(PlanWindow& w);
void mnuPrinterConf_Click(PlanWindow& w);
void mnuCopytoWMF_Click(PlanWindow& w);
void mnuSikichiEdit_Click(PlanWindow& w);
void mnuDebugCad_Click(PlanWindow& w);
// The underlay editor on slot 0 (site) or 1 to 3 (floors).
void cmdShitae(PlanWindow& w, int16_t slot);

// ---- Design summary, areas, roofs, 3-D, link mode, catalogue ----
void ShowDesignSummary(PlanWindow& w);
void ResetDesignSummary(PlanWindow& w);
void WriteMensekiTable(PlanWindow& w);
void RemakeAllYane(PlanWindow& w);
void CalcZumenExtents(PlanWindow& w);
void Make3DScene(PlanWindow& w);
void ExportLinkImage(PlanWindow& w);
void InitBihinCatalog(PlanWindow& w);
// The drawing-settings quick dialog with the grid of the module preselected.
void ShowGridChooser(PlanWindow& w, int16_t module);
// Every fitting given the estimation sheet of its code and size (a debug item).
void InitTateguSheets(PlanWindow& w);

}  // namespace shell
