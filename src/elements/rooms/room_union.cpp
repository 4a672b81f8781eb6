/*
 * Replaces the selected rooms of one floor by rooms on the union of their outlines. UnionOutlines
 * reduces the outlines to closed loops, MakeRoom turns each loop into a filled and refreshed room,
 * and UniteSelectedRooms fixes the order: make the new rooms, mark the fittings, delete the old
 * rooms, then select the new ones. Anything that can refuse the loops or run out of elements comes
 * before the first old room is deleted.
 */
#include "elements/rooms/room_union.h"

#include <algorithm>
#include <span>

#include "editor/selection/element_delete.h"
#include "editor/selection/selection_lists.h"
#include "elements/rooms/rooms_log.h"
#include "elements/rooms/tategu_marks.h"
#include "model/element_chain.h"
#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry_types.h"
#include "model/outline/gaisyu_set_chain.h"
#include "model/outline/gaisyu_set_steps.h"
#include "model/records/kind_records.h"
#include "platform/log.h"

namespace rooms {
namespace {

using model::Point;

// Compared with the Menseki of a finished room, so a sliver is first made and refreshed, then
// deleted.
constexpr double kSmallestRoomArea = 0.1;  // mm²

// Returns a list of its own, so the deletions made later do not disturb the walk over it.
std::vector<model::ElementIndex> SelectedRooms(const model::Plan& plan, model::LayerIndex layer) {
    std::vector<model::ElementIndex> rooms;
    for (model::ElementIndex e : model::PickedElements(plan, layer))
        if (plan.elements.At(e).Kind() == model::KindRoom) rooms.push_back(e);
    return rooms;
}

// The result is a view, not a copy; it is used at once, while the plan is unchanged.
std::span<const Point> OutlineOf(const model::Plan& plan, model::ElementIndex e) {
    return model::ElementVertices(plan.elements.At(e));
}

// The closed outlines of the union: shared edges cancel, what lies inside a room goes.
std::vector<std::vector<Point>> UnionOutlines(const model::Plan& plan,
                                              const std::vector<model::ElementIndex>& rooms,
                                              model::LayerIndex layer) {
    model::GaisyuSet set;
    model::InitGaisyu(set);
    for (model::ElementIndex e : rooms) model::AddGaisyuPolygon(set, OutlineOf(plan, e), layer.value());
    // Splitting has to come before cancelling, since only equal pieces can cancel: where a 4000
    // edge runs along a 2000 one, just the shared 2000 may go.
    model::SplitGaisyuSegments(set);
    model::RemoveDuplicateGaisyuSegments(set);
    model::CancelOpposedGaisyuSegments(set);
    for (model::ElementIndex e : rooms) model::RemoveGaisyuInside(set, OutlineOf(plan, e), 0);
    std::vector<std::vector<Point>> loops;
    // Each walk takes its segments out of the set, which is what ends the loop. The first n points
    // of polygon are the outline; a walk of one or two points encloses nothing and is dropped.
    while (set.count > 0) {
        const int16_t before = set.count;
        std::vector<Point> polygon;
        int16_t n = 0;
        model::ChainGaisyuPolygon(set, polygon, n);
        if (n >= 3) loops.emplace_back(polygon.begin(), polygon.begin() + n);
        // A walk that takes nothing would take nothing again.
        if (set.count >= before) break;
    }
    return loops;
}

// Gives kNoElement when the pool has no element left, before a record is made or anything is
// filled in.
model::ElementIndex MakeRoom(RoomUnion& u, model::LayerIndex layer, const std::vector<Point>& outline,
                             const RoomEntry& entry) {
    model::Plan& plan = u.refresh.plan;
    const model::ElementIndex e = model::NewElement(plan, layer);
    if (e == model::kNoElement) return model::kNoElement;
    model::PlanElement& el = plan.elements.At(e);
    plan.elements.WritePoints(e) = outline;
    el.Count = static_cast<int16_t>(outline.size());
    el.Flags = model::KindCode(model::KindRoom);
    el.KindIndex = model::NewRoomRecord(plan, e);
    model::RoomRecord& r = plan.records.RoomRecords[el.KindIndex];
    r.LabelText.clear();  // the refresh makes it from the name
    r.Name = entry.name;
    r.HeyaID = entry.listId;
    r.SizeDisp = entry.info.sizeDisplay;
    r.Style = entry.info.style;
    r.Color = entry.info.color;
    r.KabeHeight = entry.info.wallHeight;
    r.YukaHeight = entry.info.floorHeight;
    r.SheetID = entry.info.defaultSheet;
    r.Flag = entry.info.flags;
    r.YukaMap = -1;
    // The element carries the record's flag word as well; MakeRoomSlab3D, for one, tests bit 0x200
    // (512, 床なし) there and not in the record.
    el.SubType = r.Flag;
    // Without a texture store or a picture name YukaMap stays -1.
    if (u.textures && !entry.texture.empty()) {
        const int16_t texture = u.textures->LoadTexture(entry.texture);
        plan.records.RoomRecords[el.KindIndex].YukaMap = texture;
    }
    // Runs once the record is filled, because the label is made from the name; it also brings up
    // to date the Menseki that UniteSelectedRooms tests.
    UpdateRoomInfo(u.refresh, e);
    return e;
}

}  // namespace

platform::Result<std::vector<model::ElementIndex>> UniteSelectedRooms(RoomUnion& u, model::FloorIndex floor,
                                                                      const RoomEntry& entry) {
    model::Plan& plan = u.refresh.plan;
    const model::LayerIndex layer = model::KaiToRoomLayer(floor);
    const std::vector<model::ElementIndex> rooms = SelectedRooms(plan, layer);
    std::vector<std::vector<Point>> loops;
    // UnionOutlines only reads the plan, so a stop in the outline engine leaves nothing to take
    // back.
    try {
        loops = UnionOutlines(plan, rooms, layer);
    } catch (const model::GeometryError& e) {
        platform::Log(LogCategory(), platform::LogLevel::Warning,
                      std::string("room merge refused: the outline engine stopped: ") + e.what());
        return platform::Error{std::string("room merge: ") + e.what()};
    }
    // The merged rooms come first, unselected: when the pool cannot take them all, the plan stays as
    // it was. The marks then see the selected rooms only.
    std::vector<model::ElementIndex> fresh;
    for (const std::vector<Point>& loop : loops) {
        const model::ElementIndex e = MakeRoom(u, layer, loop, entry);
        if (e == model::kNoElement) {
            // The results of these deletions are dropped, as the full pool is the error to report.
            for (model::ElementIndex made : fresh) (void)editor::DeleteElementOutOfGroup(plan, u.rows, made);
            return platform::Error{"room merge: no room in the element pool"};
        }
        fresh.push_back(e);
    }
    // Needs the old rooms still in place and selected, so it stands between making the new rooms
    // and deleting the old ones.
    MarkTateguBetweenRooms(plan, floor);
    for (model::ElementIndex e : rooms)
        if (platform::Status s = editor::DeleteElementOutOfGroup(plan, u.rows, e); !s) return s.error();
    std::vector<model::ElementIndex> made;
    for (model::ElementIndex e : fresh) {
        const model::PlanElement& el = plan.elements.At(e);
        if (plan.records.RoomRecords[el.KindIndex].Menseki < kSmallestRoomArea) {
            if (platform::Status s = editor::DeleteElementOutOfGroup(plan, u.rows, e); !s) return s.error();
            continue;
        }
        // A toggle selects here, because the new rooms have been left unselected until now.
        editor::ToggleSelect(plan, e);
        made.push_back(e);
    }
    return made;
}

}  // namespace rooms
