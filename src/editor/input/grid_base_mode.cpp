/*
 * Lays StateGridBase over the state in force: entering keeps that state and step in SavedState,
 * and leaving goes back to it. Within the mode CurStep tells adding (1) from moving (2), and only
 * in step 1 does the mark follow the pointer. FirstPoint carries the last snapped position from
 * the moves to the press, and it is also where the XOR mark stands, so it must not change without
 * the mark being redrawn.
 */
#include "editor/input/grid_base_mode.h"

#include <array>

#include "editor/canvas_arms.h"
#include "editor/commands/cancel_command.h"
#include "planview/grid_base_marks.h"

namespace editor {

using enum EditorState;

void GridBaseModeStart(Editor& e) {
    // A second start would save StateGridBase as the state to return to, and the mode could not be
    // left.
    if (e.CurState == StateGridBase) return;
    e.SavedState = {e.CurState, e.CurStep};
    e.CurState = StateGridBase;
    e.CurStep = StepIdle;
    e.GridBase.MarkOn = true;
    DrawZumen(e);
}

void GridBaseModeCancel(Editor& e) {
    if (e.CurState != StateGridBase) return;
    e.CurState = e.SavedState.state;
    e.CurStep = e.SavedState.step;
    e.GridBase.MarkOn = false;
    DrawZumen(e);
}

void GridBaseModeEnd(Editor& e) {
    if (e.CurState == StateGridBase) GridBaseModeCancel(e);
}

void CmdInputGridBase(Editor& e, int16_t t) {
    e.CurStep = 1;
    e.GridBase.Type = t;
    DrawZumen(e);
}

void CmdChangeGridBase(Editor& e, int16_t t) {
    e.CurStep = 2;
    e.GridBase.Type = t;
    DrawZumen(e);
}

void CancelGridBase(Editor& e) {
    // Drawn once more in the canvas's XOR mode, the moving mark goes.
    planview::DrawGridBaseMark(e.view.PlanCanvas(), e.FirstPoint, -1, planview::kMovingBase);
    if (e.CurState != StateGridBase) return;
    e.CurState = e.SavedState.state;
    // The step is left to the command change, unlike in GridBaseModeCancel, which puts the saved
    // one back.
    CancelCommand(e, e.CurState);
    e.GridBase.MarkOn = false;
    DrawZumen(e);
}

void GridBasePress(Editor& e, const PointerEvent& event) {
    if (event.button != MouseButton::Left || e.GridBase.dialog == nullptr) return;
    // The event's own position is not used: the dialog gets the point the last move left.
    e.GridBase.dialog->SetNewBase(e.FirstPoint.x, e.FirstPoint.y);
}

namespace {

// The moving mark follows the snapped pointer while base points are added; XOR takes the old one off.
void MoveGridBase(Editor& e, const PointerEvent&, const PointerPoints& points) {
    if (e.CurStep != 1 || points.snapped == e.FirstPoint) return;
    planview::DrawGridBaseMark(e.view.PlanCanvas(), e.FirstPoint, -1, planview::kMovingBase);
    // Assigned between the two drawings, since the first needs the old point to erase the mark
    // there.
    e.FirstPoint = points.snapped;
    planview::DrawGridBaseMark(e.view.PlanCanvas(), e.FirstPoint, -1, planview::kMovingBase);
}

constexpr std::array kGridBaseModePresses{PressArm{StateGridBase, GridBasePress}};
constexpr std::array kGridBaseModeEchoes{MoveEcho{StateGridBase, MoveGridBase}};

}  // namespace

std::span<const PressArm> GridBasePresses() {
    return kGridBaseModePresses;
}

std::span<const MoveEcho> GridBaseEchoes() {
    return kGridBaseModeEchoes;
}

}  // namespace editor
