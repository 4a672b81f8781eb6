#pragma once
// Undo points: the snapshot every command takes after it changed the plan, the timed backup that rides
// on it, the restart of the history after a load, a save or a floor switch, and the undo and redo
// controls that follow the history.
#include <cstdint>

#include "shell/plan_window.h"

namespace shell {

// A backup is due when the time of day has moved more than the interval away from the last backup,
// either way round (midnight wraps). The interval's seconds are counted in 32 bits.
bool BackupDue(int16_t intervalMinutes, float lastBackup, float now);

// The snapshot, then the backup when its period has passed (never while the backup is off).
void UndoPoint(PlanWindow& w);
// The history holds the current state only; no backup is considered.
void NoUndoPoint(PlanWindow& w);
// The same for a run whose plan window is not at work yet, as start-up opens its plan.
void RestartUndoHistory(EditorRun& run);

// One step back and the selections cleared; the text being typed in place is dropped first.
void UndoStepCommand(PlanWindow& w);
// One step forward; the selection stays.
void RedoStepCommand(PlanWindow& w);
// "直前の入力を取り消す" and the canvas popup's "元に戻す".
void mnuUndo1_Click(PlanWindow& w);

// At every full redraw: the undo and redo buttons, and the Edit menu's Ctrl+Z and Ctrl+Y items with
// them, follow what the history allows.
void UpdateUndoControls(PlanWindow& w);

}  // namespace shell
