#include "shell/waiting_commands.h"

#include "editor/command_boundary.h"
#include "editor/copy_commands.h"
#include "editor/delete_selected.h"
#include "editor/floor_commands.h"
#include "editor/group_commands.h"
#include "editor/point_move.h"

namespace shell {

// Waits for the fittings.
void CmdInputTategu(PlanWindow&) {}

// Waits for the walls.
void CmdInputKabe(PlanWindow&) {}

// Waits for the fixtures.
void cmdInputBihin(PlanWindow&) {}

// Waits for the roofs.
void CmdInputYane(PlanWindow&) {}

// Waits for the wall finishes.
void CmdChangeKabeAttr(PlanWindow&) {}

// Waits for the exterior parts.
void CmdGaikouInput(PlanWindow&) {}

// Waits for the texts.
void CmdInputText(PlanWindow&) {}

// Waits for the compass mark.
void CmdHoui(PlanWindow&) {}

// Waits for the auxiliary lines.
void CmdHojyoInput2(PlanWindow&) {}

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

void CmdCopyKaiToKai(PlanWindow& w, int16_t source, int16_t target) {
    editor::RefuseIfFailed(w.editor, "階層コピー", editor::CmdCopyKaiToKai(w.editor, source, target));
}

// Waits for the room input (ApplyRoomInfo).
void ChangeRoomName(PlanWindow&) {}

// Waits for the auxiliary lines.
void ClearHojyoSelect(PlanWindow&) {}

// Waits for the sheet editor.
void mnuPrintHeimen_Click(PlanWindow&) {}

// Waits for the picture export.
void mnuBMPWrite_Click(PlanWindow&) {}

// Waits for printing.
void mnuPrinterConf_Click(PlanWindow&) {}

// Waits for the metafile drawing.
void mnuCopytoWMF_Click(PlanWindow&) {}

// Waits for the sheet editor.
void mnuSikichiEdit_Click(PlanWindow&) {}

// Waits for the sheet documents.
void mnuDebugCad_Click(PlanWindow&) {}

// Waits for the underlay editor.
void cmdShitae(PlanWindow&, int16_t) {}

// Waits for the design summary.
void ShowDesignSummary(PlanWindow&) {}

// Waits for the design summary.
void ResetDesignSummary(PlanWindow&) {}

// Waits for the areas.
void WriteMensekiTable(PlanWindow&) {}

// Waits for the roofs.
void RemakeAllYane(PlanWindow&) {}

// Waits for printing.
void CalcZumenExtents(PlanWindow&) {}

// Waits for the 3-D model.
void Make3DScene(PlanWindow&) {}

// Waits for link mode.
void ExportLinkImage(PlanWindow&) {}

// Waits for the fixture catalogue.
void InitBihinCatalog(PlanWindow&) {}

// Waits for the drawing-settings dialog.
void ShowGridChooser(PlanWindow&, int16_t) {}

// Waits for the fittings.
void InitTateguSheets(PlanWindow&) {}

}  // namespace shell
