#pragma once
// The room-name handle NameLabel: a frame laid over the drawn name of a selected room, the size of the
// name, that the user drags to move the name. Its Tag names the room as decimal text.
#include <cstdint>

#include "editor/editor.h"
#include "editor/pointer_event.h"

namespace editor {

// Lays the frame over the room's name; a room that shows no name hides it.
void MakeRoomNameMark(Editor& e, model::ElementIndex room);

// Pointer events on the frame, the position in plan units. Left: grab, drag, store the label point;
// right press: the edit popup; double click: the room-name edit.
void NameLabel_MouseDown(Editor& e, const PointerEvent& event);
void NameLabel_MouseMove(Editor& e, const PointerEvent& event);
void NameLabel_MouseUp(Editor& e, const PointerEvent& event);
void NameLabel_DblClick(Editor& e);

}  // namespace editor
