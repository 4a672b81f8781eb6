// The inputs of a rectangle by two diagonal corners: exterior areas here; the rooms' and the roofs'
// states press the same corners with completions (and slope points after them) of their own.
#include <array>

#include "editor/canvas_arms.h"
#include "editor/commands/element_makers.h"
#include "editor/input/shape_completion.h"
#include "editor/input/shape_presses.h"
#include "editor/redraw/rubber_band.h"
#include "editor/redraw/size_labels.h"
#include "editor/selection/overlay_upkeep.h"
#include "editor/selection/snapping.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"

namespace editor {
namespace {
namespace box_steps {  // apart from the box steps' namesakes in the other shape input

using enum EditorState;

void ShowDottedRect(Editor& e) {
    planview::OverlayShape& shape = e.view.Overlay().rectShape;
    shape.BorderWidth = 1;
    shape.BorderStyle = platform::LineStyle::Dot;
    ShowRectShape(e, e.FirstPoint, e.SecondPoint);
}

// A box is always a plain area, whatever type the palette shows.
void CompleteGaikouArea(Editor& e) {
    FinishGaikouArea(e, MakeBoxElement(e, model::LayerGaikou), 0);
}

// What the second corner makes in each state; exterior areas take an undo snapshot.
constexpr std::array kCompletions{
    Completion{StateGaikouBox, CompleteGaikouArea},
};

void PressFirstCorner(Editor& e, const PointerEvent& event) {
    if (event.button != MouseButton::Left) return;
    e.CurStep = 1;
    e.FirstPoint = SnapPoint(e, event.x, event.y);
    e.SecondPoint = e.FirstPoint;
    ShowDottedRect(e);
}

// The second corner completes the rectangle as the moves left it; the press itself is not snapped
// again until the marker goes to it for the next rectangle.
void PressSecondCorner(Editor& e, const PointerEvent& event, ShapeCompletion complete) {
    switch (event.button) {
        case MouseButton::Right:
            e.CurStep = StepIdle;
            e.FirstPoint = SnapPoint(e, event.x, event.y);
            e.view.Overlay().rectShape.Visible = false;
            ShowPointMark(e, e.FirstPoint);
            HideSizeLabels(e);
            return;
        case MouseButton::Left:
            e.CurStep = StepIdle;
            e.view.Overlay().rectShape.Visible = false;
            HideSizeLabels(e);
            complete(e);
            e.FirstPoint = SnapPoint(e, event.x, event.y);
            ShowPointMark(e, e.FirstPoint);
            return;
        case MouseButton::None:
        case MouseButton::Middle:
            return;
    }
}

void PressBox(Editor& e, const PointerEvent& event) {
    PressBoxShape(e, event, [](Editor& ed) { Complete(kCompletions, ed); });
}

void MoveBox(Editor& e, const PointerEvent&, const PointerPoints& points) {
    switch (e.CurStep) {
        case 0:
        case 2:
        case 3:
            e.FirstPoint = points.snapped;
            ShowPointMark(e, e.FirstPoint);
            return;
        case 1:
            if (points.snapped == e.SecondPoint) return;
            e.SecondPoint = points.snapped;
            ShowRectShape(e, e.FirstPoint, e.SecondPoint);
            ShowRectSizeLabels(e);
            return;
        default:
            return;
    }
}

constexpr std::array kBoxInputPresses{
    PressArm{StateGaikouBox, PressBox},
};

constexpr std::array kBoxInputEchoes{
    MoveEcho{StateRoomBox, MoveBox}, MoveEcho{StateYaneOutlineBox, MoveBox}, MoveEcho{StateNokiBox, MoveBox},
    MoveEcho{StateYaneBox, MoveBox}, MoveEcho{StateGaikouBox, MoveBox},      MoveEcho{StateText, MoveBox},
};

}  // namespace box_steps
}  // namespace

void PressBoxShape(Editor& e, const PointerEvent& event, ShapeCompletion complete) {
    switch (e.CurStep) {
        case 0:
            return box_steps::PressFirstCorner(e, event);
        case 1:
            return box_steps::PressSecondCorner(e, event, complete);
        default:
            return;
    }
}

void ReopenBoxShape(Editor& e, const PointerEvent& event) {
    e.CurStep = 4;
    ClearRubberBand(e);
    e.CurStep = 1;
    e.SecondPoint = SnapPoint(e, event.x, event.y);
    box_steps::ShowDottedRect(e);
}

std::span<const PressArm> BoxInputPresses() {
    return box_steps::kBoxInputPresses;
}

std::span<const MoveEcho> BoxInputEchoes() {
    return box_steps::kBoxInputEchoes;
}

}  // namespace editor
