/*
 * Derives the outer boundary of a layer's rooms. The chosen rooms' polygons go as directed edges
 * into a local GaisyuSet, the edges that are not on the boundary are taken out, and the rest is
 * chained into a polygon. UpdateGaisyuElement keeps the result as an element of the walls layer,
 * while the two point queries hand back vertices and leave the plan alone. A GeometryError thrown
 * while the edges are prepared becomes an error status.
 */
#include "model/outline/floor_outline.h"

#include <algorithm>
#include <span>
#include <string>

#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/outline/gaisyu_set.h"
#include "model/outline/gaisyu_set_chain.h"
#include "model/outline/gaisyu_set_steps.h"
#include "model/pick_lists.h"
#include "model/plan.h"
#include "model/textures/texture_marks.h"

namespace model {
namespace {

// Which rooms of a layer make the outline.
enum class RoomChoice {
    Counting,   // the floor outline: bit 0x80 clear, subtype neither 12 nor 13
    Roofed,     // bit 0x100 clear
    AllButVoid  // subtype neither 12 nor 13
};

// Whether repeated edges are reduced before opposed ones cancel; the stored outline and the roofed
// query use Remove, the query for all but void rooms uses Keep.
enum class Duplicates { Remove, Keep };

bool IsVoidSubtype(int16_t subType) {
    // The mask keeps the low four bits, so flag bits do not hide the subtype: 0x8C gives 12 and
    // counts as void.
    const int16_t k = static_cast<int16_t>(subType & kRoomSubtypeMask);
    return k == 12 || k == 13;
}

bool Chosen(const PlanElement& e, RoomChoice choice) {
    if (e.Kind() != KindRoom) return false;
    switch (choice) {
        case RoomChoice::Counting:
            return (e.SubType & kRoomNotInOutline) == 0 && !IsVoidSubtype(e.SubType);
        case RoomChoice::Roofed:
            // The subtype is not looked at here: a room of subtype 12 with bit 0x100 clear is
            // chosen, though the other two choices refuse it.
            return (e.SubType & kRoomNoCeiling) == 0;
        case RoomChoice::AllButVoid:
            return !IsVoidSubtype(e.SubType);
    }
    return false;
}

// Both bounds are exclusive: LayerFree itself is refused, and so is kLayerHeadCount.
bool ValidLayer(LayerIndex layer) {
    return layer.value() > LayerFree && layer.value() < kLayerHeadCount;
}

// The chosen rooms' polygons in list order. They point into the element pool: no element may be made
// while they are in use.
std::vector<std::span<const Point>> RoomPolygons(const Plan& plan, LayerIndex layer, RoomChoice choice) {
    std::vector<std::span<const Point>> rooms;
    // A bad layer gives an empty list, so a point query ends with n at 0 and no error.
    // UpdateGaisyuElement checks its layers beforehand and reports them.
    if (!ValidLayer(layer)) return rooms;
    const ElementStore& s = plan.elements;
    for (ElementIndex i : LayerElements(plan, layer)) {
        const PlanElement& e = s.At(i);
        if (!Chosen(e, choice)) continue;
        rooms.push_back(ElementVertices(e));
    }
    return rooms;
}

// Fills the set with the rooms' edges and reduces it to the outer boundary of their union; false when the
// rooms gave no edges at all.
bool OutlineSegments(GaisyuSet& set, const std::vector<std::span<const Point>>& rooms, int16_t tag,
                     Duplicates duplicates) {
    InitGaisyu(set);
    for (const auto& room : rooms) AddGaisyuPolygon(set, room, tag);
    if (set.count == 0) return false;
    SplitGaisyuSegments(set);
    switch (duplicates) {
        case Duplicates::Remove:
            RemoveDuplicateGaisyuSegments(set);
            break;
        case Duplicates::Keep:
            break;
    }
    // Two adjoining rooms with the same winding bring their common wall in once in each direction;
    // such pairs belong to the inside of the union and go here.
    CancelOpposedGaisyuSegments(set);
    // Every room is held against the whole set, because where rooms overlap, an edge of one can
    // run through another.
    for (const auto& room : rooms) RemoveGaisyuInside(set, room, 0);
    // True says that there were edges to start with, not that some are left.
    return true;
}

ElementIndex FirstOutlineIn(const Plan& plan, LayerIndex layer) {
    const ElementStore& s = plan.elements;
    for (ElementIndex i : LayerElements(plan, layer))
        if (s.At(i).Kind() == KindGaisyu) return i;
    return kNoElement;
}

platform::Status StoreOutline(Plan& plan, LayerIndex layer, GaisyuSet& set) {
    ElementIndex outline = FirstOutlineIn(plan, layer);
    int16_t previousCount = 0;
    if (outline != kNoElement) {
        PlanElement& e = plan.elements.At(outline);
        // Kept for the comparison at the end. A new outline compares against 0.
        previousCount = e.Count;
        e.Count = 0;
        plan.elements.WritePoints(outline) = {};
    } else {
        outline = NewElement(plan, layer);
        if (outline == kNoElement)
            return platform::Error{"no room in the element pool for the floor outline"};
    }
    PlanElement& e = plan.elements.At(outline);
    // Assigned rather than combined, so flag bits from an earlier rebuild do not survive.
    e.Flags = KindCode(KindGaisyu);
    e.Generated = -1;
    std::vector<Point> outlinePoints;
    // The chain writes its vertex count straight into the element. The array can be longer than
    // that: a walk that stops with 3 vertices leaves 11 entries, so Count tells which points are
    // valid.
    ChainGaisyuPolygon(set, outlinePoints, e.Count);
    plan.elements.WritePoints(outline) = outlinePoints;
    // Faces built along the outline change with its vertices; their texture settings no longer fit.
    if (previousCount != e.Count) DeleteTextureMarksOf(plan, outline);
    return {};
}

platform::Error SetFailure(const GeometryError& e) {
    return platform::Error{std::string("floor outline: ") + e.what()};
}

// Chains until a loop of at least four vertices comes out or the set runs empty.
void ChainFirstOutline(GaisyuSet& set, std::vector<Point>& polygon, int16_t& n) {
    // Each call takes at least its start segment out of the set, so the loop ends. If the set runs
    // empty first, n keeps the count of the last short loop.
    while (set.count > 0) {
        ChainGaisyuPolygon(set, polygon, n);
        if (n >= 4) return;
    }
}

platform::Status OutlinePoints(const Plan& plan, LayerIndex layer, RoomChoice choice, Duplicates duplicates,
                               std::vector<Point>& polygon, int16_t& n) {
    // Cleared before anything can fail. On an error or without edges n stays 0 and the polygon
    // keeps what the caller had in it.
    n = 0;
    GaisyuSet set;
    try {
        OutlineSegments(set, RoomPolygons(plan, layer, choice), layer.value(), duplicates);
    } catch (const GeometryError& e) {
        return SetFailure(e);
    }
    ChainFirstOutline(set, polygon, n);
    return {};
}

}  // namespace

platform::Status UpdateGaisyuElement(Plan& plan, SheetRowStore& rows, LayerIndex roomsLayer,
                                     LayerIndex wallsLayer) {
    if (!ValidLayer(roomsLayer) || !ValidLayer(wallsLayer))
        return platform::Error{"floor outline: no such layer"};
    GaisyuSet set;
    bool anyEdges = false;
    // The edge work touches only the local set, so a GeometryError here returns before the plan
    // has been changed.
    try {
        anyEdges = OutlineSegments(set, RoomPolygons(plan, roomsLayer, RoomChoice::Counting),
                                   roomsLayer.value(), Duplicates::Remove);
    } catch (const GeometryError& e) {
        return SetFailure(e);
    }
    if (!anyEdges) {
        return DeleteGathered(plan, rows, wallsLayer, [&] { return PickGenerated(plan, wallsLayer); });
    }
    return StoreOutline(plan, wallsLayer, set);
}

ElementIndex FindGaisyuElement(const Plan& plan, FloorIndex storey) {
    // The storey is checked before it is converted to a layer.
    if (!IsStorey(storey)) return kNoElement;
    return FirstOutlineIn(plan, KaiToGaisyuLayer(storey));
}

platform::Status RoomsOutlinePoints(const Plan& plan, LayerIndex roomsLayer, std::vector<Point>& polygon,
                                    int16_t& n) {
    return OutlinePoints(plan, roomsLayer, RoomChoice::Roofed, Duplicates::Remove, polygon, n);
}

platform::Status AllRoomsOutlinePoints(const Plan& plan, LayerIndex roomsLayer, std::vector<Point>& polygon,
                                       int16_t& n) {
    return OutlinePoints(plan, roomsLayer, RoomChoice::AllButVoid, Duplicates::Keep, polygon, n);
}

}  // namespace model
