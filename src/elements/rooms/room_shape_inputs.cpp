// The room states of the rectangle and polygon inputs: each closed shape becomes a room of the room
// palette's entry.
#include <array>
#include <span>

#include "editor/canvas_arms.h"
#include "editor/commands/element_makers.h"
#include "editor/input/shape_presses.h"
#include "elements/rooms/room_maker.h"
#include "elements/rooms/room_presses.h"
#include "model/floor_levels.h"

namespace rooms {
namespace {

using editor::Editor;
using editor::PointerEvent;
using enum editor::EditorState;

// Handed to PressBoxShape as the completion step; the room goes on the layer of the floor that is
// current when it runs.
void CompleteRoomBox(Editor& e) {
    FinishRoom(e, editor::MakeBoxElement(e, model::KaiToRoomLayer(e.CurKai)));
}

void CompleteRoomPolygon(Editor& e) {
    // The vertices come from InputPoints, while the box version passes no points of its own.
    FinishRoom(e, editor::MakePolygonElement(e, model::KaiToRoomLayer(e.CurKai), e.InputPoints));
}

void PressRoomBox(Editor& e, const PointerEvent& event) {
    editor::PressBoxShape(e, event, CompleteRoomBox);
}

void PressRoomPolygon(Editor& e, const PointerEvent& event) {
    editor::PressPolygonShape(e, event, CompleteRoomPolygon);
}

constexpr std::array kRoomShapePresses{
    editor::PressArm{StateRoomBox, PressRoomBox},
    editor::PressArm{StateRoomPolygon, PressRoomPolygon},
};

}  // namespace

// The span stays valid after the call, because the table is a namespace constant with static
// storage.
std::span<const editor::PressArm> RoomShapePresses() {
    return kRoomShapePresses;
}

// The list holds functions, hence the call to table(); the arms are added in the order shape, arc,
// divide.
void AddRoomPresses(editor::Plugins& plugins) {
    for (auto table : {RoomShapePresses, RoomArcPresses, RoomDividePresses})
        for (const editor::PressArm& arm : table()) plugins.AddPress(arm);
}

}  // namespace rooms
