#pragma once
// A room kind dragged from the room palette onto a room of the plan: the room takes the entry's data
// and keeps its outline. Rooms with walls take only kinds with walls, rooms without only kinds without.
// The view translates its drag events into plan units, as it does the pointer.
#include <cstdint>
#include <string_view>

#include "editor/editor.h"

namespace editor {

// The data type of a dragged room-palette entry; the drop reads the entry from the palette itself.
inline constexpr std::string_view kRoomEntryMime = "application/x-kestrum-room-entry";

enum class DragState { Enter, Leave, Over };
// What the dragged entry shows over the canvas.
enum class DropPointer { Default, NoDrop };

// Whether the palette's selected entry may be dropped on the room: the no-walls bit (0x80) of its
// flags equals that of the room's subtype.
bool CheckRoomDrag(Editor& e, model::ElementIndex room);

// The pointer while the drag passes over (x, y): no-drop away from a room or over one of the other
// class; the default once it leaves the canvas.
DropPointer mainCanvas_DragOver(Editor& e, float x, float y, DragState state);

// The room under (x, y) takes the palette's entry without the entry's fixture, with an undo point and
// a redraw; a drop on no room or on one of the other class does nothing.
void mainCanvas_DragDrop(Editor& e, float x, float y);

}  // namespace editor
