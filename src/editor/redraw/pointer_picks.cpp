/*
 * Finds what lies under or near the pointer and turns edges into points an input can start on. The
 * searches take their layer from CurKai and report a miss as kNoElement. The two nearest-edge
 * searches run a model search with the settings packed by PickAt, then hand the edge found to
 * FootOnEdge. MarkFirstPointOnEdge takes such a result and is the one function here that changes
 * the editor.
 */
#include "editor/redraw/pointer_picks.h"

#include <cstdint>

#include "editor/redraw/rubber_band.h"
#include "editor/selection/hit_tests.h"
#include "editor/selection/nearest_search.h"
#include "editor/selection/snapping.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/geometry/edge_pick.h"
#include "model/geometry/geometry.h"
#include "model/near_elements.h"
#include "model/pick_lists.h"

namespace editor {
namespace {

// A pixel whose centre lies inside a room lies at most one unit outside the room's points' box.
constexpr int64_t kSelectedRoomReach = 1;

// Wall lines of subtype 1 are the segments of a wall finish.
constexpr int16_t kKabeSiyouSubType = 1;

model::EdgePick PickAt(const Editor& e, model::Point r, int16_t tolerance) {
    model::EdgePick pick;
    pick.x = r.x;
    pick.y = r.y;
    pick.side = model::kEdgeSideAny;
    pick.pixels = tolerance;
    pick.zoomX = e.view.PlanContext().ZoomX;
    return pick;
}

}  // namespace

model::ElementIndex PickSelectedRoom(const Editor& e, float x, float y) {
    const model::Point p = RoundedPoint(x, y);
    const model::LayerIndex layer = model::KaiToRoomLayer(e.CurKai);
    // The pick list holds elements of its layer: the rooms under the pointer come from the layer's grid,
    // and their places on the list say which comes first, as a walk of the list would meet them.
    model::ElementIndex first = model::kNoElement;
    // No room found yet is -1. For rooms met with ranks 7, 2 and 5, 7 is taken first, 2 replaces
    // it and 5 is passed over. A room with a negative rank is not taken.
    int32_t firstRank = -1;
    model::ForElementsNear(e.plan, layer, p, kSelectedRoomReach, [&](model::ElementIndex i) {
        const model::PlanElement& el = model::ElementAt(e.plan, i);
        if (el.Kind() != model::KindRoom || !IsInsideElementPolygon(el, p)) return false;
        const int32_t rank = model::PickRank(e.plan, layer, i);
        if (rank >= 0 && (firstRank < 0 || rank < firstRank)) {
            first = i;
            firstRank = rank;
        }
        // False for a match too: a room met later in the grid can still have a lower rank.
        return false;
    });
    return first;
}

model::ElementIndex PickKabeSiyouSegment(const Editor& e, model::Point r) {
    Segment edge;
    const model::ElementIndex wall =
        PickNearestEdge(e.plan, r, model::KaiToGaisyuLayer(e.CurKai), model::KindKabe, kKabeSiyouSubType,
                        edge, 0, e.view.PlanContext().ZoomX);
    if (wall == model::kNoElement) return model::kNoElement;
    // With SnapStep 100 this is 10, and a point exactly 10 from an end is already refused.
    const double nearEnd = e.plan.grid.SnapStep / 10;
    if (model::DistanceDouble(r, edge.a) <= nearEnd || model::DistanceDouble(r, edge.b) <= nearEnd)
        return model::kNoElement;
    return wall;
}

EdgeFoot FootOnEdge(model::ElementIndex element, model::Point a, model::Point b, float x, float y) {
    // x and y go in as the pointer and are overwritten by the foot. The line has no ends, so the
    // foot can lie beyond a or b.
    EdgeFoot foot{element, a, b, x, y};
    model::FootOnLineEquation(model::LineCoefficients(a, b), foot.x, foot.y);
    return foot;
}

// The search uses r; the foot is taken from x and y, so it can keep fractions that the integer
// point r cannot hold.
EdgeFoot NearestRoomEdge(const Editor& e, model::Point r, float x, float y, int16_t tolerance,
                         EdgeKinds kinds) {
    model::Point a;
    model::Point b;
    const model::WallSearch walls =
        kinds == EdgeKinds::RoomsOnly ? model::WallSearch::RoomsOnly : model::WallSearch::RoomsAndWalls;
    const model::ElementIndex element = model::FindNearestRoomOrWallEdge(
        e.plan, model::KaiToRoomLayer(e.CurKai), PickAt(e, r, tolerance), a, b, walls);
    if (element == model::kNoElement) return {};
    return FootOnEdge(element, a, b, x, y);
}

EdgeFoot NearestOutlineEdge(const Editor& e, model::Point r, float x, float y, int16_t tolerance) {
    model::Point a;
    model::Point b;
    const model::ElementIndex element = model::FindNearestOutlineEdge(
        e.plan, model::KaiToGaisyuLayer(e.CurKai), PickAt(e, r, tolerance), a, b);
    if (element == model::kNoElement) return {};
    return FootOnEdge(element, a, b, x, y);
}

void MarkFirstPointOnEdge(Editor& e, const EdgeFoot& foot) {
    if (foot.element == model::kNoElement) {
        // FirstPoint keeps its last value here; only the marker goes.
        e.view.Overlay().rectShape.Visible = false;
        return;
    }
    e.FirstPoint = SnapPoint(e, foot.x, foot.y);
    ShowPointMark(e, e.FirstPoint);
}

}  // namespace editor
