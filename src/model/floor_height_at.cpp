/*
 * Finds the room under a plan point by walking the layer's element chain, then builds the floor
 * height from the floor's level and the room's record. The room search comes first because both
 * the height and the returned index depend on it.
 */
#include "model/floor_height_at.h"

#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/geometry/polygon_offset.h"
#include "model/plan.h"
#include "model/records/kind_record_types.h"

namespace model {

namespace {

constexpr int16_t kRoomEdgeMargin = -90;

}  // namespace

ElementIndex FindRoomAt(const Plan& plan, Point p, LayerIndex layer) {
    for (ElementIndex i : LayerElements(plan, layer)) {
        const PlanElement& el = ElementAt(plan, i);
        if (el.Kind() != KindRoom) continue;
        if (PointInRegion(MakePolygonRegion(ElementVertices(el), kRoomEdgeMargin), p.x, p.y)) return i;
    }
    return kNoElement;
}

int32_t GetYukaHeightAt(const Plan& plan, Point p, LayerIndex layer, FloorIndex floor, ElementIndex& room) {
    room = FindRoomAt(plan, p, layer);
    if (room == kNoElement) return floor == kFloor1 ? 0 : GetKaiFloorLevel(plan, floor);
    const PlanElement& el = ElementAt(plan, room);
    // A room whose record is not held counts as height 0, so its floor lies at the floor's own
    // level.
    const int32_t yuka =
        plan.records.RoomRecords.Holds(el.KindIndex) ? plan.records.RoomRecords[el.KindIndex].YukaHeight : 0;
    if ((el.SubType & kRoomFlagNoKabe) != 0 && floor == kFloor1) return yuka;
    return GetKaiFloorLevel(plan, floor) + yuka;
}

}  // namespace model
