// What the pointer shows when an input starts and ends on existing edges: the dividing line of a room,
// whose points keep to room edges where one is near. (The walls register the wall-finish pick's.)
#include <array>

#include "editor/canvas_arms.h"
#include "editor/redraw/pointer_picks.h"
#include "editor/redraw/rubber_band.h"
#include "editor/selection/snapping.h"

namespace editor {
namespace {

using enum EditorState;

constexpr int16_t kNearEdge = 100;  // ten pixels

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
    MoveEcho{StateRoomDivide, MoveRoomDivide},
};

}  // namespace

std::span<const MoveEcho> EdgeEchoes() {
    return kEdgeEchoes;
}

}  // namespace editor
