/*
 * Marks the fittings of one floor by counting, in two flag bits of each fitting, the selected
 * rooms it lies on. Both public routines clear the bits, then let CountSelectedRooms set them; the
 * one for deletion goes on to take the first bit from fittings that a remaining room still holds
 * and turns what is left into the delete mark. The element flags are the only state passed between
 * these passes, so their order matters.
 */
#include "elements/rooms/tategu_marks.h"

#include <algorithm>
#include <span>

#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/geometry/polygon_offset.h"
#include "model/pick_lists.h"

namespace rooms {
namespace {

std::span<const model::Point> Vertices(const model::PlanElement& e) {
    return model::ElementVertices(e);
}

// The room grown by the margin; a degenerate outline gives no region, on which nothing lies.
platform::PolygonRegion RoomRegion(const model::PlanElement& room) {
    return model::MakePolygonRegion(Vertices(room), kTateguMargin);
}

bool LiesOn(const platform::PolygonRegion& region, const model::PlanElement& fitting) {
    const std::span<const model::Point> p = Vertices(fitting);
    // An empty fitting must leave here, since back() on an empty span is undefined. The region
    // test lets callers pass the region of a degenerate room.
    if (p.empty() || !region.Valid()) return false;
    // Starting from the last point makes the closing pair count too: with three points inside,
    // outside, inside, the last and the first are neighbours and the fitting lies on the room.
    bool previous = model::PointInRegion(region, p.back().x, p.back().y);
    for (const model::Point& q : p) {
        const bool inside = model::PointInRegion(region, q.x, q.y);
        if (previous && inside) return true;
        previous = inside;
    }
    return false;
}

// A fitting seen on one room gets 0x80, seen on a second 0x100 as well.
void CountSelectedRooms(model::Plan& plan, model::LayerIndex roomLayer, model::LayerIndex tateguLayer) {
    for (model::ElementIndex room : model::PickedElements(plan, roomLayer)) {
        if (plan.elements.At(room).Kind() != model::KindRoom) continue;
        const platform::PolygonRegion region = RoomRegion(plan.elements.At(room));
        if (!region.Valid()) continue;
        for (model::ElementIndex f : model::LayerElements(plan, tateguLayer)) {
            model::PlanElement& fitting = plan.elements.At(f);
            if (!LiesOn(region, fitting)) continue;
            // The first bit serves as the counter, which works only on cleared marks: 0, then
            // 0x80, then 0x180, and a third room changes nothing more.
            fitting.Flags |= (fitting.Flags & model::FlagMark) != 0 ? model::FlagDeleteMark : model::FlagMark;
        }
    }
}

bool IsRemainingRoom(const model::PlanElement& e) {
    // One comparison makes three tests: the kind must be room and both the selected and the hidden
    // bit must be clear. A hidden room therefore does not keep its fittings.
    constexpr int16_t kTested = model::KindMask | model::FlagSelected | model::FlagHidden;
    return (e.Flags & kTested) == model::KindCode(model::KindRoom);
}

constexpr std::string_view kFittingsHavePickLists = "the fittings layer of every floor has a pick list";

}  // namespace

void MarkTateguBetweenRooms(model::Plan& plan, model::FloorIndex floor) {
    const model::LayerIndex tateguLayer = model::KaiToTateguLayer(floor);
    platform::Discard(model::ClearElementMarks(plan, tateguLayer), kFittingsHavePickLists);
    CountSelectedRooms(plan, model::KaiToRoomLayer(floor), tateguLayer);
}

void MarkTateguOfDeletedRooms(model::Plan& plan, model::FloorIndex floor) {
    const model::LayerIndex roomLayer = model::KaiToRoomLayer(floor);
    const model::LayerIndex tateguLayer = model::KaiToTateguLayer(floor);
    platform::Discard(model::ClearElementMarks(plan, tateguLayer), kFittingsHavePickLists);
    CountSelectedRooms(plan, roomLayer, tateguLayer);
    for (model::ElementIndex room : model::LayerElements(plan, roomLayer)) {
        if (!IsRemainingRoom(plan.elements.At(room))) continue;
        const platform::PolygonRegion region = RoomRegion(plan.elements.At(room));
        for (model::ElementIndex f : model::LayerElements(plan, tateguLayer)) {
            model::PlanElement& fitting = plan.elements.At(f);
            // Only the first bit is removed. A fitting between two selected rooms goes from 0x180
            // to 0x100 and stays marked for deletion even if a remaining room touches it.
            if ((fitting.Flags & model::FlagMark) != 0 && LiesOn(region, fitting))
                fitting.Flags &= static_cast<int16_t>(~model::FlagMark);
        }
    }
    // This pass must come after all remaining rooms were tried: a first bit that is still set now
    // means that no remaining room holds the fitting, so 0x80 becomes 0x180.
    for (model::ElementIndex f : model::LayerElements(plan, tateguLayer)) {
        model::PlanElement& fitting = plan.elements.At(f);
        if (fitting.Kind() == model::KindTategu && (fitting.Flags & model::FlagMark) != 0)
            fitting.Flags |= model::FlagDeleteMark;
    }
}

}  // namespace rooms
