/*
 * Takes the plan window from its load to its close and turns floor controls and keys into
 * commands. The load puts editor, grid and view into their start state before the undo ring takes
 * its first snapshot. Menu and tab both press a floor button, whose click switches the editor's
 * floor and moves the tab to match. Keys go in two steps: a pure mapping to a PlanKey, then its
 * run.
 */
#include "shell/plan_window_life.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "editor/command_keys.h"
#include "editor/commands/backup_file.h"
#include "editor/commands/floor_switch.h"
#include "editor/plugins.h"
#include "editor/selection/overlay_upkeep.h"
#include "editor/services/grid_window.h"
#include "model/floor_table.h"
#include "model/grid_pitch.h"
#include "model/ini_helpers.h"
#include "model/textures/exterior_textures.h"
#include "model/undo_ring.h"
#include "shell/command_keys.h"
#include "shell/display_menu.h"
#include "shell/file_commands.h"
#include "shell/toolbar_dispatch.h"

namespace shell {
namespace {

// In plan millimetres per canvas pixel: at 27, a length of 2700 mm covers 100 pixels.
constexpr double kStartZoom = 27.0;
constexpr double kStartSnapStep = 910.0;
constexpr model::FloorTable<std::string_view> kFloorCaptions{{"１階", "２階", "３階"}};

// "True" or "False" in any case, or a number that is not 0; anything else keeps the item hidden.
bool ReadsAsTrue(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes above 127 can be as plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "true") return true;
    if (text == "false") return false;
    return model::WholeNumber32Or(text, 0) != 0;
}

bool KabeBuhinMenuShown(const model::App& app) {
    const platform::IniSnapshot ini = model::OpenIni(app.programFolder / "Heimen.ini");
    // A missing entry takes the default "False", so the item stays hidden unless the ini asks for
    // it.
    return ReadsAsTrue(model::ReadIniString("KABEBUHIN", "Menu", "False", ini));
}

}  // namespace

void Form_Load(PlanWindow& w) {
    EditorRun& run = w.run;
    editor::Editor& e = w.editor;
    model::LoadExteriorTextureSet(run.app, run.plan.exteriorTextures, "");
    e.ClearOnRedraw = true;
    e.CurState = editor::EditorState::StateRoomBox;
    e.CurKai = model::kFloor1;
    e.CurStep = editor::StepIdle;
    w.view.SetZoom(kStartZoom);
    run.plan.grid.SnapStep = kStartSnapStep;
    editor::DisposeHandleMark(e.view.Overlay());
    // -1 stands for no handle being dragged, in step with the mark disposed of just before.
    e.DragHandle = -1;
    // Follows the new SnapStep and precedes the building of the snap buttons, so both work from
    // the start step.
    model::UpdateGridPitch(run.plan);
    editor::GridWindowOf(run.plugins).InitGridButton();
    e.EditElement = model::kNoElement;
    w.ChosenBihinKind = -1;
    ReadDisplaySwitches(w);
    w.view.SetCaption("平面図");
    w.view.SetButtonVisible(editor::keys::kPers, true);
    // The ring is set up before the snapshot goes into it; that snapshot holds the plan as loaded,
    // the state the first undo can return to.
    model::InitUndoRing(run.undo, run.plan, run.undoLayers);
    model::TakeUndoSnapshot(run.undo, run.plan, run.undoLayers, run.sheetRows);
    w.view.ShowStartPanels();
    e.view.Overlay().NameLabel.Tag = "-1";
    static_cast<void>(editor::RunPlugged(w.editor, editor::keys::kWriteMensekiTable));
    w.view.SetItemVisible(keys::kMnuInputKabeBuhin, KabeBuhinMenuShown(run.app));
}

// Sets fixed states without reading the old ones, so it can run on any number of activations.
void Form_Activate(PlanWindow& w) {
    w.view.SetItemVisible(keys::kMnuDataIn, false);
    w.view.SetItemVisible(keys::kMnuDataout, false);
    w.view.SetItemVisible(keys::kMnuKaidanChange, true);
    w.view.SetItemVisible(keys::kMnuPlusYouInput, false);
    w.view.SetButtonVisible(keys::kInputPlusYou, false);
    w.view.ShowScrollBars();
    w.view.RepaintToolbar();
}

bool Form_QueryUnload(PlanWindow& w) {
    // A hidden window skips the prompt, since IsShown is tested first. When the window must stay,
    // the return comes before the deletion and the backup file is kept.
    if (w.view.IsShown() && SaveIfNeed(w, "")) return true;
    editor::DeleteAutoBackup(w.run.app);
    return false;
}

void KaisuBtn_Click(PlanWindow& w, int16_t index, bool pressed) {
    // The release of a button is ignored, so one switch of floors runs once. Indexes 0 to 2 become
    // floors 1 to 3.
    if (!pressed || index < 0 || index > 2) return;
    const model::FloorIndex floor{static_cast<int16_t>(index + 1)};
    editor::CmdChangeKai(w.editor, floor);
    // The tab shows the floor whichever control switched it; the tab's own click is held off.
    w.view.SelectFloorTab(floor);
}

void SSTab1_Click(PlanWindow& w, std::string_view caption, bool locked) {
    if (locked) return;
    // The caption must match exactly, full-width digit included: "２階" presses the button of floor
    // 2, and an unknown caption presses nothing.
    for (model::FloorIndex floor : model::kStoreys)
        if (kFloorCaptions.At(floor) == caption) w.view.PressFloorButton(floor);
}

void mnuInputKai_Click(PlanWindow& w, model::FloorIndex floor) {
    w.view.PressFloorButton(floor);
    // The item name is built from the floor number, so floor 2 checks "mnuInputKai_2".
    w.view.SetItemChecked("mnuInputKai_" + std::to_string(floor.value()), true);
    w.view.SelectFloorTab(floor);
}

PlanKey PlanKeyOf(int keyCode, KeyModifiers modifiers) {
    const bool none = !modifiers.shift && !modifiers.ctrl && !modifiers.alt;
    switch (keyCode) {
        case 46:
            return none ? PlanKey::Delete : PlanKey::None;
        case 32:
            return none ? PlanKey::NextSnap : PlanKey::None;
        case 38:
            return none ? PlanKey::ZoomUp : PlanKey::None;
        case 40:
            return none ? PlanKey::ZoomDown : PlanKey::None;
        case 71:
            // G needs Shift and Ctrl together without Alt; Ctrl+G alone gives None.
            return modifiers.shift && modifiers.ctrl && !modifiers.alt ? PlanKey::DesignSummary
                                                                       : PlanKey::None;
        default:
            return PlanKey::None;
    }
}

void RunPlanKey(PlanWindow& w, PlanKey key) {
    switch (key) {
        case PlanKey::None:
            return;
        case PlanKey::Delete:
            // Delete and the zoom keys go through the toolbar's dispatch, while the snap key calls
            // the grid window directly.
            return SSPanelTop_ButtonClick(w, editor::keys::kDelete);
        case PlanKey::NextSnap:
            return editor::GridWindowOf(w.run.plugins).NextSnapButton();
        case PlanKey::ZoomUp:
            return SSPanelTop_ButtonClick(w, editor::keys::kZoomUp);
        case PlanKey::ZoomDown:
            return SSPanelTop_ButtonClick(w, editor::keys::kZoomDown);
        case PlanKey::DesignSummary:
            static_cast<void>(editor::RunPlugged(w.editor, editor::keys::kShowDesignSummary));
            return;
    }
}

}  // namespace shell
