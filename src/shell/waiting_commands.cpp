#include "shell/waiting_commands.h"

#include <string>

#include "editor/commands/command_boundary.h"
#include "editor/commands/delete_selected.h"
#include "editor/commands/floor_commands.h"
#include "editor/commands/group_commands.h"
#include "editor/handles/point_move.h"
#include "editor/plugins.h"
#include "editor/services/environment_window.h"
#include "editor/transforms/copy_commands.h"
#include "shell/plan_steps.h"

namespace shell {
namespace {

// The step's work is a subsystem's: it runs what the subsystem registered under the key, and nothing
// while none is registered.
void Plugged(PlanWindow& w, std::string_view key) {
    static_cast<void>(editor::RunPlugged(w.editor, key));
}

constexpr int kTateguRibbon = 1;
constexpr int kBihinRibbon = 2;

}  // namespace

// The fitting ribbon of the mode palette shows the command that runs.
void CmdInputTategu(PlanWindow& w) {
    w.editor.view.ResetPalette("kInputTategu");
    w.view.ShowModeRibbonDown(kTateguRibbon);
    Plugged(w, "kInputTategu");
}

void CmdInputKabe(PlanWindow& w) {
    Plugged(w, "kInputKabe");
}

// The fixture ribbon of the mode palette shows the command that runs.
void cmdInputBihin(PlanWindow& w) {
    Plugged(w, "kInputBihin");
    w.view.ShowModeRibbonDown(kBihinRibbon);
}

void CmdInputYane(PlanWindow& w) {
    Plugged(w, "kInputYane");
}

void CmdChangeKabeAttr(PlanWindow& w) {
    Plugged(w, "CmdChangeKabeAttr");
}

void CmdGaikouInput(PlanWindow& w) {
    Plugged(w, "kGaikou");
}

void CmdInputText(PlanWindow& w) {
    Plugged(w, "kText");
}

void CmdHoui(PlanWindow& w) {
    Plugged(w, "kInputHoui");
}

void CmdHojyoInput2(PlanWindow& w) {
    Plugged(w, "kHojyosen");
}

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

void ChangeRoomName(PlanWindow& w) {
    Plugged(w, "ChangeRoomName");
}

void CmdRoomConnect(PlanWindow& w) {
    Plugged(w, "CmdRoomConnect");
}

void EditRoomName(PlanWindow& w) {
    Plugged(w, "EditRoomName");
}

void SetRoomSizeDisp(PlanWindow& w, int16_t mode) {
    Plugged(w, "SetRoomSizeDisp" + std::to_string(mode));
}

void ClearHojyoSelect(PlanWindow& w) {
    Plugged(w, "ClearHojyoSelect");
}

void mnuPrintHeimen_Click(PlanWindow& w) {
    Plugged(w, "kPreview");
}

void mnuBMPWrite_Click(PlanWindow& w) {
    Plugged(w, "kBitmap");
}

void mnuPrinterConf_Click(PlanWindow& w) {
    Plugged(w, "mnuPrinterConf_Click");
}

void mnuCopytoWMF_Click(PlanWindow& w) {
    Plugged(w, "mnuCopytoWMF_Click");
}

void mnuSikichiEdit_Click(PlanWindow& w) {
    Plugged(w, "mnuSikichiEdit_Click");
}

void mnuDebugCad_Click(PlanWindow& w) {
    Plugged(w, "mnuDebugCad_Click");
}

// Waits for the underlay editor.
void cmdShitae(PlanWindow&, int16_t) {}

void ShowDesignSummary(PlanWindow& w) {
    Plugged(w, "ShowDesignSummary");
}

void ResetDesignSummary(PlanWindow& w) {
    Plugged(w, "ResetDesignSummary");
}

void WriteMensekiTable(PlanWindow& w) {
    Plugged(w, "WriteMensekiTable");
}

void RemakeAllYane(PlanWindow& w) {
    Plugged(w, "RemakeAllYane");
}

void CalcZumenExtents(PlanWindow& w) {
    Plugged(w, "CalcZumenExtents");
}

void Make3DScene(PlanWindow& w) {
    Plugged(w, "Make3DScene");
}

void ExportLinkImage(PlanWindow& w) {
    Plugged(w, "ExportLinkImage");
}

void InitBihinCatalog(PlanWindow& w) {
    RunPlanStep(w.run, "InitBihinCatalog");
}

void ShowGridChooser(PlanWindow& w, int16_t module) {
    editor::EnvironmentWindowOf(w.run.plugins).ShowGridChooser(module);
}

void InitTateguSheets(PlanWindow& w) {
    Plugged(w, "InitTateguSheets");
}

}  // namespace shell
