// The inputs of a rectangle by two diagonal corners: rooms, roof outlines, eaves bases, single roof
// faces (which take two slope points after the rectangle) and exterior areas.
#include <array>

#include "editor/input/canvas_arms.h"
#include "editor/input/element_makers.h"
#include "editor/input/shape_completion.h"
#include "editor/input/snapping.h"
#include "editor/palettes/yane_palette.h"
#include "editor/redraw/overlay_upkeep.h"
#include "editor/redraw/rubber_band.h"
#include "editor/redraw/size_labels.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"

namespace editor {
namespace {
namespace box_steps {  // apart from the box steps' namesakes in the other shape input

using enum EditorState;

constexpr platform::Color kFaceOutlineBlue = platform::Rgb(0, 0, 255);

void ShowDottedRect(Editor& e) {
    planview::OverlayShape& shape = e.view.Overlay().rectShape;
    shape.BorderWidth = 1;
    shape.BorderStyle = platform::LineStyle::Dot;
    ShowRectShape(e, e.FirstPoint, e.SecondPoint);
}

void CompleteRoom(Editor& e) {
    FinishRoom(e, MakeBoxElement(e, model::KaiToRoomLayer(e.CurKai)));
}

void CompleteYaneOutline(Editor& e) {
    FinishYaneOutline(e, MakeBoxElement(e, model::LayerYane));
}

void CompleteNokiBase(Editor& e) {
    FinishNokiBase(e, MakeBoxElement(e, model::LayerYane));
}

// The rectangle becomes the outline of one roof face, shown by four blue lines; the face waits for the
// two points of its slope.
void CompleteYaneOutlineOfFace(Editor& e) {
    model::RectRecord r{e.FirstPoint.x, e.FirstPoint.y, e.SecondPoint.x, e.SecondPoint.y};
    if (!model::NormalizeRect(r)) return;
    e.CurStep = 2;
    const std::array<model::Point, 4> corners{{{r.x1, r.y1}, {r.x2, r.y1}, {r.x2, r.y2}, {r.x1, r.y2}}};
    e.InputPoints.assign(corners.begin(), corners.end());
    e.InputPointCount = 4;
    for (int16_t i = 0; i < 4; ++i) {
        LoadLineShape(e, i, 3, platform::LineStyle::Solid, platform::RasterOp::CopyPen, kFaceOutlineBlue);
        SetLineShape(e, i, corners[static_cast<size_t>((i + 3) % 4)], corners[static_cast<size_t>(i)]);
    }
    YanePaletteOf(e.windows).YaneInputState(1);
}

// A box is always a plain area, whatever type the palette shows.
void CompleteGaikouArea(Editor& e) {
    FinishGaikouArea(e, MakeBoxElement(e, model::LayerGaikou), 0);
}

// What the second corner makes in each state. Rooms and exterior areas take an undo snapshot; roof
// input (outlines, eaves, faces) takes none, as the roofs made from it are rebuilt anyway.
constexpr std::array kCompletions{
    Completion{StateRoomBox, CompleteRoom},         Completion{StateYaneOutlineBox, CompleteYaneOutline},
    Completion{StateNokiBox, CompleteNokiBase},     Completion{StateYaneBox, CompleteYaneOutlineOfFace},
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
void PressSecondCorner(Editor& e, const PointerEvent& event) {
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
            Complete(kCompletions, e);
            e.FirstPoint = SnapPoint(e, event.x, event.y);
            ShowPointMark(e, e.FirstPoint);
            return;
        case MouseButton::None:
        case MouseButton::Middle:
            return;
    }
}

void PressFirstSlopePoint(Editor& e, const PointerEvent& event) {
    switch (event.button) {
        case MouseButton::Left:
            e.SecondPoint = SnapPoint(e, event.x, event.y);
            SlopeStartPoint(e) = e.SecondPoint;
            e.CurStep = 3;
            YanePaletteOf(e.windows).YaneInputState(2);
            return;
        case MouseButton::Right:
            // The outline is dropped; a new rectangle starts from where the pointer last was.
            e.CurStep = 4;
            ClearRubberBand(e);
            e.CurStep = 1;
            e.SecondPoint = SnapPoint(e, event.x, event.y);
            ShowDottedRect(e);
            YanePaletteOf(e.windows).YaneInputState(0);
            return;
        case MouseButton::None:
        case MouseButton::Middle:
            return;
    }
}

void PressSecondSlopePoint(Editor& e, const PointerEvent& event) {
    e.SecondPoint = SnapPoint(e, event.x, event.y);
    switch (event.button) {
        case MouseButton::Left: {
            if (e.SecondPoint == SlopeStartPoint(e)) {
                e.view.Beep();
                return;
            }
            e.view.Overlay().rectShape.Visible = false;
            return FinishYaneFace(e);
        }
        case MouseButton::Right:
            e.CurStep = 2;
            YanePaletteOf(e.windows).YaneInputState(1);
            return;
        case MouseButton::None:
        case MouseButton::Middle:
            return;
    }
}

void PressBox(Editor& e, const PointerEvent& event) {
    switch (e.CurStep) {
        case 0:
            return PressFirstCorner(e, event);
        case 1:
            return PressSecondCorner(e, event);
        case 2:
            return PressFirstSlopePoint(e, event);
        case 3:
            return PressSecondSlopePoint(e, event);
        default:
            return;
    }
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
    PressArm{StateRoomBox, PressBox},   PressArm{StateYaneOutlineBox, PressBox},
    PressArm{StateNokiBox, PressBox},   PressArm{StateYaneBox, PressBox},
    PressArm{StateGaikouBox, PressBox},
};

constexpr std::array kBoxInputEchoes{
    MoveEcho{StateRoomBox, MoveBox}, MoveEcho{StateYaneOutlineBox, MoveBox}, MoveEcho{StateNokiBox, MoveBox},
    MoveEcho{StateYaneBox, MoveBox}, MoveEcho{StateGaikouBox, MoveBox},      MoveEcho{StateText, MoveBox},
};

}  // namespace box_steps
}  // namespace

std::span<const PressArm> BoxInputPresses() {
    return box_steps::kBoxInputPresses;
}

std::span<const MoveEcho> BoxInputEchoes() {
    return box_steps::kBoxInputEchoes;
}

}  // namespace editor
