/*
 * Takes the editor out of its current command: the shared cleanup, then the old state's own cancel
 * arm, then palettes, rubber bands, backup and hint. CurState must still name the state being left
 * while these steps run, so a caller sets the new state afterwards, not before.
 */
#include "editor/commands/cancel_command.h"

#include "editor/commands/backup_file.h"
#include "editor/commands/cancel_steps.h"
#include "editor/plugins.h"
#include "editor/selection/overlay_upkeep.h"
#include "editor/services/fitting_inputs.h"
#include "editor/state_table.h"
#include "model/change_stamps.h"

namespace editor {
namespace {

constexpr std::string_view kZoomHint = "ズーム：２点を指定するとそれを対角とした範囲を拡大表示します";

void ClearInputEchoes(Editor& e) {
    planview::OverlayItems& overlay = e.view.Overlay();
    ClearLineShapes(overlay);
    overlay.rectShape.Visible = false;
    overlay.SizeLabel[0].Visible = false;
    overlay.SizeLabel[1].Visible = false;
    e.EditElement = model::kNoElement;
}

}  // namespace

void CancelCommand(Editor& e, EditorState next) {
    e.DragHandle = -1;
    e.view.SetCanvasToolTip("");
    CleanUpState(e, next);
    // The arm is found by the old state; a state without one has no further step here.
    if (const CancelArm* arm = e.plugins->FindCancel(e.CurState)) arm->cancel(e, next);
    e.CurStep = StepIdle;
    LeaveSideWindow(e, next);
    HidePalettesLeaving(e, next);
    ClearInputEchoes(e);
    // Every command change of a modified plan refreshes the backup, whatever the time since the last.
    if (model::IsPlanModified(e.plan)) SaveAutoBackup(e.app, e.plan, e.sheet, e.rows);
    GuideMessage(e, next);
}

void GuideMessage(Editor& e, EditorState state) {
    if (e.AreaZoomStep == 1 || e.AreaZoomStep == 2) {
        e.view.SetStatusText(StatusPanel::ZoomHint, kZoomHint);
        return;
    }
    // The hint depends on the fitting input mode as well as on the state, so both go into the
    // lookup.
    const std::string_view hint = HintOf(state, e.services.fittingInputs->InputMode(e));
    e.view.SetStatusText(StatusPanel::CommandHint, hint);
    e.view.SetStatusToolTip(StatusPanel::CommandHint, hint);
}

}  // namespace editor
