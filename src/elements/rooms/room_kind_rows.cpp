/*
 * Fills the room entry of the per-kind behaviour table with callbacks. A plain move only stamps
 * the kind as changed, while a released handle, a transform or a turn refreshes the room's stored
 * data through roomServices. The release path can also delete the room.
 */
#include "elements/rooms/room_kind_rows.h"

#include <cmath>

#include "editor/editor.h"
#include "editor/element_access.h"
#include "editor/handles/release_walk.h"
#include "editor/room_services.h"
#include "editor/transforms/transform_points.h"
#include "elements/rooms/room_scene_rows.h"
#include "model/change_stamps.h"
#include "model/element_chain.h"
#include "model/geometry/geometry.h"
#include "model/plan_file/block_tags.h"

namespace rooms {
namespace {

// With whole-number coordinates an area is a multiple of 0.5, so this bound catches only outlines
// that enclose nothing.
constexpr double kLeastArea = 0.01;

void ReleaseRoom(editor::ReleaseWalk& w, model::ElementIndex room) {
    editor::RemoveDraggedVertex(w, room);
    w.e.roomServices->UpdateRoomInfo(room);
    model::BumpChangeStamp(w.e.plan, model::TagRooms);
    // The area of the outline itself, which the refresh stores: a record not refreshed must not cost the
    // room.
    const double area =
        model::TwicePolygonArea(editor::ElementVertices(model::ElementAt(w.e.plan, room))) / 2;
    // The area's sign depends on which way the outline runs, hence the absolute value. Deleting
    // comes last because the steps above still use the room's index.
    if (std::abs(area) < kLeastArea) w.Delete(room);
}

}  // namespace

void AddRoomKindRows(editor::Plugins& plugins) {
    editor::KindBehaviour room;
    room.moved = [](editor::Editor& e, model::ElementIndex) {
        editor::BumpKindStamp(e.plan, model::KindRoom);
    };
    room.released = ReleaseRoom;
    room.transformed = [](editor::Editor& e, model::ElementIndex element, const editor::TransformMatrix&) {
        // Normalised first, so that the refresh works on the final vertex order.
        editor::NormalizeOrder(e.plan, element);
        e.roomServices->UpdateRoomInfo(element);
    };
    room.turned = [](editor::Editor& e, model::ElementIndex element, const editor::PointTurn&) {
        e.roomServices->UpdateRoomInfo(element);
    };
    plugins.SetKindBehaviour(model::KindRoom, room);
    AddRoomSceneBuilds(plugins);
}

}  // namespace rooms
