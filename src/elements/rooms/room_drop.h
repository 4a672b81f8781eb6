#pragma once
// A room kind dragged from the room palette onto a room of the plan: the room takes the entry's data
// and keeps its outline. Rooms with walls take only kinds with walls, rooms without only kinds without.
// The rooms lend the canvas their drop (editor::CanvasDrop) as they register.
#include <string_view>

#include "editor/editor.h"
#include "editor/input/canvas_drop.h"
#include "model/indices.h"

namespace rooms {

// The data type of a dragged room-palette entry; the drop reads the entry from the palette itself.
inline constexpr std::string_view kRoomEntryMime = "application/x-kestrum-room-entry";

// Whether the palette's selected entry may be dropped on the room: the no-walls bit (0x80) of its
// flags equals that of the room's subtype.
bool CheckRoomDrag(editor::Editor& e, model::ElementIndex room);

// The pointer while the drag passes over (x, y): no-drop away from a room or over one of the other
// class; the default once it leaves the canvas.
editor::DropPointer mainCanvas_DragOver(editor::Editor& e, float x, float y, editor::DragState state);

// The room under (x, y) takes the palette's entry without the entry's fixture, with an undo point and
// a redraw; a drop on no room or on one of the other class does nothing.
void mainCanvas_DragDrop(editor::Editor& e, float x, float y);

// The room-palette entries as the canvas's drop.
class RoomEntryDrop final : public editor::CanvasDrop {
  public:
    std::string_view Mime() const override { return kRoomEntryMime; }
    editor::DropPointer DragOver(editor::Editor& e, float x, float y, editor::DragState state) override {
        return mainCanvas_DragOver(e, x, y, state);
    }
    void Drop(editor::Editor& e, float x, float y) override { mainCanvas_DragDrop(e, x, y); }
};

}  // namespace rooms
