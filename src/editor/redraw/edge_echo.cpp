// What the pointer shows when an input starts and ends on existing edges: a section of the floor
// outline for a wall-finish change (a segment already there is highlighted instead, except near
// its ends), and the dividing line of a room, whose points keep to room edges where one is near.
#include <array>

#include "editor/element_access.h"
#include "editor/input/canvas_arms.h"
#include "editor/input/pointer_picks.h"
#include "editor/input/snapping.h"
#include "editor/redraw/echo_hooks.h"
#include "editor/redraw/rubber_band.h"
#include "model/element_chain.h"
#include "model/geometry/polygon_helpers.h"
#include "platform/numbers.h"

namespace editor {
namespace {

using enum EditorState;

constexpr int16_t kNearEdge = 100;  // ten pixels

int16_t EdgeOutlineTolerance(const Editor& e) {
    return static_cast<int16_t>(platform::RoundHalfEven(e.plan.grid.SnapStep / 2));
}

void MoveKabeAttr(Editor& e, const PointerEvent& event, const PointerPoints& points) {
    const model::ElementIndex wall = PickKabeSiyouSegment(e, points.raw);
    DrawKabesiyouHenkouSelect(e, wall);
    switch (e.CurStep) {
        case StepIdle:
            // A segment under the pointer is picked as it is; no new section starts there.
            if (wall != model::kNoElement) {
                e.view.Overlay().rectShape.Visible = false;
                return;
            }
            return MarkFirstPointOnEdge(
                e, NearestOutlineEdge(e, points.raw, event.x, event.y, EdgeOutlineTolerance(e)));
        case 1: {
            if (wall != model::kNoElement) return;
            const EdgeFoot foot =
                NearestOutlineEdge(e, points.raw, event.x, event.y, EdgeOutlineTolerance(e));
            if (foot.element == model::kNoElement) return;
            e.SecondPoint = SnapPoint(e, foot.x, foot.y);
            // Only a section along one edge of the outline can take a finish.
            const std::span<const model::Point> outline =
                ElementVertices(model::ElementAt(e.plan, foot.element));
            if (model::CheckLineOnPolygon(outline, e.FirstPoint, e.SecondPoint) != model::LineOnPolygonEdge)
                return;
            SetLineEnd(e, 0, e.SecondPoint);
            e.view.Overlay().LineShape[0].Visible = true;
            ShowPointMark(e, e.SecondPoint);
            return;
        }
        default:
            return;
    }
}

void MoveRoomDivide(Editor& e, const PointerEvent& event, const PointerPoints& points) {
    const int16_t n = e.CurStep;
    if (n == StepIdle)
        return MarkFirstPointOnEdge(
            e, NearestRoomEdge(e, points.raw, event.x, event.y, kNearEdge, EdgeKinds::RoomsOnly));
    if (n < 1 || points.snapped == e.SecondPoint) return;
    const EdgeFoot foot = NearestRoomEdge(e, points.raw, event.x, event.y, kNearEdge, EdgeKinds::RoomsOnly);
    e.SecondPoint = foot.element == model::kNoElement ? points.snapped : SnapPoint(e, foot.x, foot.y);
    SetLineEnd(e, static_cast<int16_t>(n - 1), e.SecondPoint);
    ShowPointMark(e, e.SecondPoint);
}

constexpr std::array kEdgeEchoes{
    MoveEcho{StateKabeAttr, MoveKabeAttr},
    MoveEcho{StateRoomDivide, MoveRoomDivide},
};

}  // namespace

std::span<const MoveEcho> EdgeEchoes() {
    return kEdgeEchoes;
}

}  // namespace editor
