#pragma once
// A new room from the room palette's choice.
#include "editor/editor.h"
#include "model/indices.h"

namespace rooms {

// Whether the fixture that a room kind brings is added with it: rooms drawn on the canvas bring it; a
// room given another entry (a drop from the room list, a rename) keeps its fixtures as they are.
enum class RoomFixture { Add, Leave };

// Makes the element a room of the palette's selected entry with a new room record: names, heights,
// sheet, style, colour, label mode and flags from the room list, the floor texture its picture names,
// the flags copied to the element's subtype; then the room is refreshed and, when asked, gets the
// fixture of its kind.
void ApplyRoomInfo(editor::Editor& e, model::ElementIndex element, RoomFixture fixture);

// What a closed rectangle or polygon makes in the room states: a room of the room palette's entry with
// its fixture, an undo snapshot and a full redraw. Nothing for kNoElement, no element made.
void FinishRoom(editor::Editor& e, model::ElementIndex element);

}  // namespace rooms
