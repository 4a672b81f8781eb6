/*
 * Records plan states in the run's undo ring, steps through them and decides when the timed backup
 * is written. Every snapshot and step works on the same four parts of the run: the ring, the plan,
 * the undo layers and the sheet rows. Steps redraw the plan afterwards.
 */
#include "shell/undo_points.h"

#include <cmath>

#include "editor/command_keys.h"
#include "editor/commands/backup_file.h"
#include "editor/plugins.h"
#include "editor/selection/selection_clear.h"
#include "model/undo_ring.h"

namespace shell {

bool BackupDue(int16_t intervalMinutes, float lastBackup, float now) {
    // The largest interval, 32767 minutes, gives 1966020 seconds, which would not fit in 16 bits.
    const int32_t period = static_cast<int32_t>(intervalMinutes) * 60;
    // With 10 minutes the limit is 600: a difference of exactly 600 is not yet due. Past midnight,
    // 86000 against 100 differs by 85900 and is due at once.
    return std::fabs(lastBackup - now) > static_cast<float>(period);
}

void UndoPoint(PlanWindow& w) {
    EditorRun& run = w.run;
    // Comes before the early returns, so the undo point exists whether or not a backup follows.
    model::TakeUndoSnapshot(run.undo, run.plan, run.undoLayers, run.sheetRows);
    model::EnvSettings& env = run.app.env;
    if (env.AutoSaveInterval == model::kAutoSaveOff) return;
    const float now = w.clock();
    if (!BackupDue(env.AutoSaveInterval, env.AutoSaveTime, now)) return;
    editor::SaveAutoBackup(run.app, run.plan, run.sheetServices, run.sheetRows);
    // Even a failed write waits a whole period before the next try.
    env.AutoSaveTime = now;
}

void NoUndoPoint(PlanWindow& w) {
    RestartUndoHistory(w.run);
}

void RestartUndoHistory(EditorRun& run) {
    // The ring has to be reset before the snapshot, which then becomes its only state.
    model::InitUndoRing(run.undo, run.plan, run.undoLayers);
    model::TakeUndoSnapshot(run.undo, run.plan, run.undoLayers, run.sheetRows);
}

void UndoStepCommand(PlanWindow& w) {
    EditorRun& run = w.run;
    model::UndoStep(run.undo, run.plan, run.undoLayers, run.sheetRows);
    // The selection was made on the plan before the step, so it is dropped before the redraw; the
    // plugged command does the same for the auxiliary lines, and its result does not affect the
    // undo.
    editor::ClearAllSelect(w.editor);
    static_cast<void>(editor::RunPlugged(w.editor, editor::keys::kClearHojyoSelect));
    DrawZumen(w);
}

void RedoStepCommand(PlanWindow& w) {
    EditorRun& run = w.run;
    model::RedoStep(run.undo, run.plan, run.undoLayers, run.sheetRows);
    DrawZumen(w);
}

void mnuUndo1_Click(PlanWindow& w) {
    planview::OverlayTextBox& typing = w.editor.view.Overlay().txtInput;
    // The box is hidden and its Tag emptied before the step, so the typing does not carry over to
    // the restored plan.
    if (typing.Visible) {
        typing.Tag.clear();
        typing.Visible = false;
    }
    UndoStepCommand(w);
}

void UpdateUndoControls(PlanWindow& w) {
    const bool undo = model::CanUndo(w.run.undo);
    const bool redo = model::CanRedo(w.run.undo);
    w.view.SetButtonEnabled(editor::keys::kUndo, undo);
    w.view.SetButtonEnabled(editor::keys::kRedo, redo);
    w.view.SetItemEnabled(editor::keys::kMnuUndo2, undo);
    w.view.SetItemEnabled(editor::keys::kMnuRedo, redo);
}

}  // namespace shell
