/*
 * Routes the pointer events of the plan canvas to whatever serves the current state. A delegated
 * state hands presses and moves to CurOperation; another state with a table row gets the arm the
 * plugin registry holds for it, and without an arm nothing happens. An area zoom under way comes
 * before both for presses and moves. Each handler opens an OverlayEcho first, so the echo outlives
 * the work on every return path.
 */
#include "editor/input/canvas_entry.h"

#include "editor/canvas_arms.h"
#include "editor/commands/cancel_command.h"
#include "editor/handles/drag_move.h"
#include "editor/input/area_zoom.h"
#include "editor/plugins.h"
#include "editor/redraw/overlay_echo.h"
#include "editor/redraw/rubber_band.h"
#include "editor/selection/snapping.h"
#include "editor/services/auxiliary_snapping.h"
#include "editor/services/text_inputs.h"
#include "editor/side_windows.h"
#include "editor/state_table.h"
#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/records/bihin_table.h"

namespace editor {
namespace {

using enum EditorState;

// Exactly one element selected on the current floor's rooms layer, and it is a text.
void OpenSelectedText(Editor& e) {
    const model::LayerIndex layer = model::KaiToRoomLayer(e.CurKai);
    const model::ElementLayerHead& pick = e.plan.elements.PickHeads[layer];
    // The count is tested first, so Head is looked at only when it stands for the whole selection.
    if (pick.Count != 1 || !model::IsTextBihin(e.plan, pick.Head)) return;
    SidePalette& palette = e.windows.Palette(SideWindow::TextSelectForm);
    if (!palette.IsVisible()) {
        e.windows.Dock(SideWindow::TextSelectForm);
        palette.Show();
    }
    e.services.texts->BeginTextEdit(e, pick.Head);
    e.services.texts->ShowTextStyle(e, pick.Head);
}

const PressArm* FindPress(const Editor& e, EditorState state) {
    return e.plugins->FindPress(state);
}

const MoveEcho* FindEcho(const Editor& e, EditorState state) {
    return e.plugins->FindEcho(state);
}

// The values no command enters (negative ones included) serve nothing.
bool HasArms(EditorState state) {
    return HasStateRow(state) && !IsDelegated(state);
}

}  // namespace

void mainCanvas_MouseDown(Editor& e, const PointerEvent& event) {
    const OverlayEcho echo(e.view);
    // An area zoom under way takes every press; the command resumes where it was after the zoom.
    if (e.AreaZoomStep != 0) return AreaZoomPress(e, event);
    if (IsDelegated(e.CurState)) {
        // A delegated state with no operation in hand swallows the press; it does not fall through
        // to the arms.
        if (e.CurOperation) e.CurOperation->MouseDown(event);
        return;
    }
    if (!HasArms(e.CurState)) return;
    if (const PressArm* arm = FindPress(e, e.CurState)) arm->press(e, event);
}

void mainCanvas_MouseMove(Editor& e, const PointerEvent& event) {
    const OverlayEcho echo(e.view);
    // This comes before the zoom tests, so the guide of the state goes on showing during an area
    // zoom.
    if (HasArms(e.CurState) || IsDelegated(e.CurState)) GuideMessage(e, e.CurState);
    if (e.AreaZoomStep == 1) return;
    if (e.AreaZoomStep == 2) return AreaZoomBand(e, event);
    const PointerPoints points{RoundedPoint(event.x, event.y), SnapPoint(e, event.x, event.y)};
    // Green only while snapping is on and has caught nothing; yellow when it has caught a point or
    // is switched off.
    e.view.Overlay().rectShape.BorderColor =
        e.services.hojyo->SnapOn() && !e.services.hojyo->Snapped() ? kFreePointGreen : kRubberYellow;
    if (IsDelegated(e.CurState)) {
        if (e.CurOperation) e.CurOperation->MouseMove(event);
        return;
    }
    if (!HasArms(e.CurState)) return;
    // This echo is the arm and hides the OverlayEcho of the same name, which still lives until the
    // handler returns.
    if (const MoveEcho* echo = FindEcho(e, e.CurState)) echo->move(e, event, points);
}

void mainCanvas_MouseUp(Editor& e, const PointerEvent& event) {
    const OverlayEcho echo(e.view);
    // The release arm is looked up after the drag has ended, so it is the one for the state
    // EndDragMove leaves.
    if (HasArms(e.CurState) && IsSelectFamily(e.CurState) && e.CurStep == StepDragMove) EndDragMove(e);
    if (const ReleaseArm* arm = e.plugins->FindRelease(e.CurState)) arm->release(e, event);
}

void mainCanvas_DblClick(Editor& e) {
    const OverlayEcho echo(e.view);
    if (e.CurState == StateOperation && e.CurOperation &&
        e.CurOperation->Class() == OperationClass::OpKaidanClass)
        e.CurOperation->DoubleClick();
    if (e.CurState == StateSelect) OpenSelectedText(e);
    if (const DoubleClickArm* arm = e.plugins->FindDoubleClick(e.CurState)) arm->doubleClick(e);
}

}  // namespace editor
