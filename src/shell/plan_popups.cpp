/*
 * Serves the canvas popups in three stages: choosing which popup fits the editor's state, working
 * out its items' states, and carrying out the chosen command. PopupOpeningStates only computes and
 * ApplyPopupStates only writes to the view, so the two belong together when a popup opens.
 * PlanPopupCommands holds little logic of its own: it forwards to the window's commands, to the
 * editor's services, to the plan's records, or to a step that a subsystem registered under a key.
 */
#include "shell/plan_popups.h"

#include <string>

#include "editor/command_keys.h"
#include "editor/commands/kaikou_connect.h"
#include "editor/plugins.h"
#include "editor/redraw/draw_order.h"
#include "editor/services/fixture_inputs.h"
#include "editor/services/roof_inputs.h"
#include "model/floor_levels.h"
#include "model/records/hojyo_line_ops.h"
#include "model/undo_ring.h"
#include "shell/command_keys.h"
#include "shell/edit_menus.h"
#include "shell/selection_transforms.h"
#include "shell/undo_points.h"
#include "shell/waiting_commands.h"

namespace shell {
namespace {

constexpr std::string_view kEditPopup = editor::keys::kMnuPopupEdit;

}  // namespace

void ApplyPopupStates(PlanWindow& w, const PopupStates& states) {
    for (const auto& [item, state] : states) {
        w.view.SetItemEnabled(item, state.enabled);
        // Items without a check value keep the mark they have; only the enabled state is set for
        // every listed item.
        if (state.checked) w.view.SetItemChecked(item, *state.checked);
    }
}

PopupStates PopupOpeningStates(PlanWindow& w, std::string_view popup) {
    const model::Plan& plan = w.run.plan;
    const model::FloorIndex floor = w.editor.CurKai;
    if (popup == kEditPopup) {
        EditPopupInputs in = GatherEditPopupInputs(plan, floor, -1);
        // These four facts need the window, the undo ring or the editor, so they are added to what
        // the plan and floor alone could give.
        in.compassMark = HasCompassMark(plan);
        in.canUndo = model::CanUndo(w.run.undo);
        in.sunpouValueShown = w.view.ItemVisible(keys::kMnuSunpouValue);
        in.kaikouConnectable = editor::CheckKaikouSelect(w.editor);
        return EditPopupStates(in);
    }
    if (popup == editor::keys::kMnuPopupYaneEdit) return YanePopupStates(plan);
    if (popup == keys::kMnuPopupBihinEdit) return BihinPopupStates(plan, floor);
    if (popup == editor::keys::kMnuPopupHojyoEdit)
        return HojyoPopupStates(model::HasHojyoSelection(plan.hojyo));
    // A popup with no rules here gets an empty list, which ApplyPopupStates turns into no change
    // at all.
    return {};
}

// The state's own popup wins. The plugged one is tried only for a click on the canvas itself, and
// only when a plug-in has items for the current state; otherwise nothing is shown and the result
// is false.
bool OpenCanvasPopup(PlanWindow& w, PopupSource source) {
    std::string popup = PopupForState(editor::Value(w.editor.CurState), source);
    if (popup.empty() && source == PopupSource::Canvas &&
        !w.editor.plugins->PopupItemsOf(w.editor.CurState).empty())
        popup = kPluggedPopup;
    if (popup.empty()) return false;
    w.editor.view.ShowPopupMenu(popup);
    return true;
}

void PlanPopupCommands::CmdCopy() {
    // The shell:: prefix is required: inside the class the bare name finds this member, which
    // takes no window. The same holds for the other forwards of equal name.
    shell::CmdCopy(w_);
}

void PlanPopupCommands::RevCopyToSide(int16_t side) {
    shell::RevCopyToSide(w_, side);
}

void PlanPopupCommands::CmdKaiten() {
    // A fresh dialog is made for each turn and destroyed when the command returns.
    const std::unique_ptr<editor::AngleDialog> dialog = dialogs_.NewAngleDialog();
    shell::CmdKaiten(w_, *dialog);
}

void PlanPopupCommands::CmdDeleteSelected() {
    shell::CmdDeleteSelected(w_);
}

void PlanPopupCommands::CmdRoomConnect() {
    static_cast<void>(editor::RunPlugged(w_.editor, editor::keys::kCmdRoomConnect));
}

void PlanPopupCommands::SetRoomSizeDisp(int16_t mode) {
    // The mode is part of the step's name: mode 2 runs the step registered under the key with "2"
    // appended, so each mode needs its own registration.
    static_cast<void>(
        editor::RunPlugged(w_.editor, std::string(editor::keys::kSetRoomSizeDisp) + std::to_string(mode)));
}

void PlanPopupCommands::EditRoomName() {
    static_cast<void>(editor::RunPlugged(w_.editor, editor::keys::kEditRoomName));
}

// The room attribute change dialog is the rooms' own.
void PlanPopupCommands::ChangeRoomAttr() {
    static_cast<void>(editor::RunPlugged(w_.editor, editor::keys::kChangeRoomAttr));
}

void PlanPopupCommands::CmdKaikouConnect() {
    editor::CmdKaikouConnect(w_.editor);
}
// Nothing reads the change mode of fittings.
void PlanPopupCommands::SetTateguChangeMode(int16_t) {}
void PlanPopupCommands::ModifyTategu() {
    static_cast<void>(editor::RunPlugged(w_.editor, editor::keys::kModifyTategu));
}

void PlanPopupCommands::CmdChangeBihin() {
    static_cast<void>(editor::RunPlugged(w_.editor, editor::keys::kCmdChangeBihin));
}
// The stairs dialog is the stairs subsystem's; it edits the one stairs selected on the floor.
void PlanPopupCommands::EditKaidan(int16_t stairs) {
    // The index only decides whether to run, a negative one meaning no stairs; it is not passed
    // on, so the step must find the stairs itself.
    if (stairs >= 0) static_cast<void>(editor::RunPlugged(w_.editor, editor::keys::kEditKaidan));
}

void PlanPopupCommands::ChangeSunpouValue() {
    static_cast<void>(editor::RunPlugged(w_.editor, editor::keys::kChangeSunpouValue));
}

void PlanPopupCommands::MoveTop(int16_t element) {
    editor::MoveTop(w_.run.plan, model::ElementIndex{element});
}

void PlanPopupCommands::MoveBottom(int16_t element) {
    editor::MoveBottom(w_.run.plan, model::ElementIndex{element});
}

void PlanPopupCommands::Undo() {
    mnuUndo1_Click(w_);
}

void PlanPopupCommands::YaneKaiten() {
    // Passing a maker instead of a dialog leaves it to the commands object when one is created.
    // The lambda captures this, which is fine while commands stays local to the call.
    PlanWholePlanCommands commands(w_, [this] { return dialogs_.NewAngleDialog(); });
    shell::YaneKaiten(w_.run.plan, commands);
}

void PlanPopupCommands::NokiChange() {
    w_.editor.services.roofs->mnuNokiChange_Click(w_.editor);
}

// The deleted eaves base is no longer under change.
void PlanPopupCommands::EndNokiChange() {
    // Cleared first, so the roof service already finds no element under edit when it ends the
    // change.
    w_.editor.EditElement = model::kNoElement;
    w_.editor.services.roofs->EndNokiChange(w_.editor);
}

// After a deletion in exterior select nothing is selected: the palette goes back to its compact layout.
void PlanPopupCommands::CompactGaikouPalette() {
    if (w_.editor.CurState == editor::EditorState::StateGaikouSelect)
        w_.editor.services.fixtures->CompactGaikouPalette(w_.editor);
}

void PlanPopupCommands::DeleteSelectedHojyo() {
    // Takes the plan's whole set of lines and no floor, unlike the toggle below, which is given
    // the current floor.
    model::DeleteSelectedHojyo(w_.run.plan.hojyo);
}

void PlanPopupCommands::ToggleHojyoTouri() {
    model::ToggleHojyoTouri(w_.run.plan.hojyo, w_.editor.CurKai);
}

void PlanPopupCommands::DrawZumen() {
    shell::DrawZumen(w_);
}

}  // namespace shell
