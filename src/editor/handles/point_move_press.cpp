// The presses of the vertex move: a left press opens a marking rectangle and the next one marks what it
// holds (Ctrl toggles); a right press drops an open rectangle, or asks the distance of the move.
#include <array>

#include "editor/canvas_arms.h"
#include "editor/handles/point_move.h"
#include "editor/redraw/rubber_band.h"
#include "editor/selection/snapping.h"

namespace editor {
namespace {

using enum EditorState;

void HideRectangle(Editor& e) {
    planview::OverlayItems& overlay = e.view.Overlay();
    overlay.rectShape.Visible = false;
    overlay.SizeLabel[0].Visible = false;
    overlay.SizeLabel[1].Visible = false;
}

void PressIdle(Editor& e, const PointerEvent& event) {
    if (event.button == MouseButton::Left) {
        e.CurStep = 1;
        e.FirstPoint = RoundedPoint(event.x, event.y);
        e.SecondPoint = e.FirstPoint;
        planview::OverlayShape& shape = e.view.Overlay().rectShape;
        shape.BorderWidth = 1;
        shape.BorderStyle = platform::LineStyle::Dot;
        ShowRectShape(e, e.FirstPoint, e.SecondPoint);
    } else if (event.button == MouseButton::Right && e.dialogs != nullptr) {
        ShowPointMoveDialog(e, *e.dialogs);
    }
}

// The rectangle is the one the moves last showed; the press point itself is not used.
void PressRectangle(Editor& e, const PointerEvent& event) {
    if (event.button == MouseButton::Left) {
        e.CurStep = StepIdle;
        HideRectangle(e);
        SelectMoveVertices(e, e.FirstPoint, e.SecondPoint, event.modifiers.ctrl);
    } else if (event.button == MouseButton::Right) {
        e.CurStep = StepIdle;
        e.FirstPoint = SnapPoint(e, event.x, event.y);
        HideRectangle(e);
        ShowPointMark(e, e.FirstPoint);
    }
}

void PressPointMove(Editor& e, const PointerEvent& event) {
    if (e.CurStep == StepIdle) return PressIdle(e, event);
    if (e.CurStep == 1) PressRectangle(e, event);
}

constexpr std::array kPointMovePresses{PressArm{StatePointMove, PressPointMove}};

}  // namespace

std::span<const PressArm> PointMovePresses() {
    return kPointMovePresses;
}

}  // namespace editor
