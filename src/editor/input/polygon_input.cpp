// The inputs of a closed polygon, vertex by vertex: exterior areas here; the rooms' and the roofs' states
// press the same vertices with completions (and slope points after them) of their own. Every new vertex
// is tested so that the outline never crosses itself and never doubles back on its last edge.
#include <array>
#include <cmath>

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
namespace polygon_steps {  // apart from the polygon steps' namesakes in the other shape input

using enum EditorState;

// The vertex buffer starts with room for eleven points and grows by ten.
constexpr int16_t kFirstVertexCapacity = 10;
constexpr int16_t kVertexGrowth = 10;
// How near a vertex may come to an earlier edge, in plan units.
constexpr int16_t kTouchTolerance = 3;

std::span<const model::Point> Vertices(const Editor& e, int16_t count) {
    const size_t n = std::min(static_cast<size_t>(std::max<int16_t>(count, 0)), e.InputPoints.size());
    return {e.InputPoints.data(), n};
}

// The polyline of the vertices before the last one: the new edge may touch it nowhere.
int CrossingsWithEarlierEdges(const Editor& e, model::Point last, model::Point p) {
    return model::CountPolylineCrossings(Vertices(e, static_cast<int16_t>(e.InputPointCount - 1)),
                                         model::PolylineShape::Open, last, p);
}

// Exterior areas keep their points in the order of a positive area.
model::ElementIndex MakeNormalizedPolygon(Editor& e, model::LayerIndex layer) {
    const model::ElementIndex element = MakePolygonElement(e, layer, e.InputPoints);
    if (element != model::kNoElement) PolygonNormalize(e.plan, element);
    return element;
}

void CompleteGaikouArea(Editor& e) {
    FinishGaikouArea(e, MakeNormalizedPolygon(e, model::LayerGaikou), GaikouAreaType(e));
}

// What a closed polygon makes in each state; exterior areas take an undo snapshot.
constexpr std::array kCompletions{
    Completion{StateGaikouPolygon, CompleteGaikouArea},
};

void PressFirstVertex(Editor& e, const PointerEvent& event) {
    if (event.button != MouseButton::Left) return;
    e.FirstPoint = SnapPoint(e, event.x, event.y);
    e.InputPointCapacity = kFirstVertexCapacity;
    e.InputPoints.assign(static_cast<size_t>(kFirstVertexCapacity) + 1, model::Point{});
    e.InputPointCount = 1;
    e.InputPoints[0] = e.FirstPoint;
    SetLineShape(e, 0, e.FirstPoint, e.FirstPoint);
    e.CurStep = 1;
}

void AddVertex(Editor& e, int16_t n) {
    const model::Point last = LineStart(e, static_cast<int16_t>(n - 1));
    const bool touchesEarlierEdge = CrossingsWithEarlierEdges(e, last, e.SecondPoint) != 0;
    const bool backOnLastEdge =
        n > 1 && model::PointOnSegment(e.SecondPoint, LineStart(e, static_cast<int16_t>(n - 2)), last,
                                       kTouchTolerance);
    if (touchesEarlierEdge || backOnLastEdge) {
        e.view.Beep();
        return;
    }
    if (e.InputPointCount >= e.InputPointCapacity) {
        e.InputPointCapacity = static_cast<int16_t>(e.InputPointCapacity + kVertexGrowth);
        e.InputPoints.resize(static_cast<size_t>(e.InputPointCapacity) + 1);
    }
    e.InputPoints[static_cast<size_t>(e.InputPointCount)] = e.SecondPoint;
    ++e.InputPointCount;
    const planview::OverlayLine style = e.view.Overlay().LineShape[0];
    SetLineShape(e, n, e.SecondPoint, e.SecondPoint);
    planview::OverlayLine& line = e.view.Overlay().LineShape[static_cast<size_t>(n)];
    line.BorderColor = style.BorderColor;
    line.DrawMode = style.DrawMode;
    e.CurStep = static_cast<int16_t>(n + 1);
}

void ClosePolygon(Editor& e, int16_t n, ShapeCompletion complete) {
    const model::Point last = LineStart(e, static_cast<int16_t>(n - 1));
    // The closing edge meets the first vertex once; a second meeting is a crossing.
    if (!(std::fabs(model::TwicePolygonArea(Vertices(e, n))) > 1.0) ||
        CrossingsWithEarlierEdges(e, last, e.FirstPoint) > 1) {
        e.view.Beep();
        return;
    }
    complete(e);
    // A completion gone on to steps of its own (negative) keeps the outline's lines for them.
    if (e.CurStep < 0) return;
    // The sizes belonged to the last segment; the finished outline has none.
    ClearRubberBand(e);
    HideSizeLabels(e);
}

void TakeBackVertex(Editor& e, int16_t n) {
    if (n == 1) {
        e.view.Overlay().LineShape[0].Visible = false;
        ShowPointMark(e, e.SecondPoint);
        e.CurStep = StepIdle;
    } else {
        e.CurStep = static_cast<int16_t>(n - 1);
        std::vector<planview::OverlayLine>& lines = e.view.Overlay().LineShape;
        if (lines.size() > static_cast<size_t>(n - 1)) lines.resize(static_cast<size_t>(n - 1));
        SetLineEnd(e, static_cast<int16_t>(n - 2), e.SecondPoint);
        --e.InputPointCount;
    }
    HideSizeLabels(e);
}

void PressNextVertex(Editor& e, const PointerEvent& event, int16_t n, ShapeCompletion complete) {
    e.SecondPoint = SnapPoint(e, event.x, event.y);
    switch (event.button) {
        case MouseButton::Left:
            // Pressing the last vertex again adds nothing.
            if (e.SecondPoint == LineStart(e, static_cast<int16_t>(n - 1))) return;
            SetLineEnd(e, static_cast<int16_t>(n - 1), e.SecondPoint);
            if (e.SecondPoint != e.FirstPoint || n < 3)
                AddVertex(e, n);
            else
                ClosePolygon(e, n, complete);
            return;
        case MouseButton::Right:
            return TakeBackVertex(e, n);
        case MouseButton::None:
        case MouseButton::Middle:
            return;
    }
}

void PressPolygon(Editor& e, const PointerEvent& event) {
    PressPolygonShape(e, event, [](Editor& ed) { Complete(kCompletions, ed); });
}

void MovePolygon(Editor& e, const PointerEvent&, const PointerPoints& points) {
    const int16_t n = e.CurStep;
    if (n == -1 || n == -2) {
        e.SecondPoint = points.snapped;
        ShowPointMark(e, e.SecondPoint);
    } else if (n == 0) {
        e.FirstPoint = points.snapped;
        ShowPointMark(e, e.FirstPoint);
        e.view.Overlay().SizeLabel[0].Visible = false;
        e.view.Overlay().SizeLabel[1].Visible = false;
    } else if (n > 0) {
        if (points.snapped == e.SecondPoint) return;
        e.SecondPoint = points.snapped;
        ShowPointMark(e, e.SecondPoint);
        const std::span<const model::Point> v = Vertices(e, n);
        if (!v.empty()) ShowSegmentSizeLabels(e, v.back(), e.SecondPoint);
        SetLineEnd(e, static_cast<int16_t>(n - 1), e.SecondPoint);
    }
}

constexpr std::array kPolygonInputPresses{
    PressArm{StateGaikouPolygon, PressPolygon},
};

// The rubber-band lines are overlay items in plan units: a redraw leaves them where they are.
constexpr std::array kPolygonInputEchoes{
    MoveEcho{StateRoomPolygon, MovePolygon},   MoveEcho{StateYaneOutlinePolygon, MovePolygon},
    MoveEcho{StateNokiPolygon, MovePolygon},   MoveEcho{StateYanePolygon, MovePolygon},
    MoveEcho{StateGaikouPolygon, MovePolygon},
};

}  // namespace polygon_steps
}  // namespace

void PressPolygonShape(Editor& e, const PointerEvent& event, ShapeCompletion complete) {
    const int16_t n = e.CurStep;
    if (n == 0) return polygon_steps::PressFirstVertex(e, event);
    if (n > 0) return polygon_steps::PressNextVertex(e, event, n, complete);
}

void ReopenPolygonShape(Editor& e, const PointerEvent& event) {
    e.CurStep = e.InputPointCount;
    e.SecondPoint = SnapPoint(e, event.x, event.y);
    SetLineEnd(e, static_cast<int16_t>(e.CurStep - 1), e.SecondPoint);
}

std::span<const PressArm> PolygonInputPresses() {
    return polygon_steps::kPolygonInputPresses;
}

std::span<const MoveEcho> PolygonInputEchoes() {
    return polygon_steps::kPolygonInputEchoes;
}

}  // namespace editor
