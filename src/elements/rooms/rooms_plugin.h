#pragma once
// The rooms' entry into the registry: the named steps of the plan window that the rooms answer (the
// area table, the room-list entry given to the selected rooms, the room items of the popups), the room
// hits of the editor's inputs, and the room work each plan window gets.
#include "editor/command_keys.h"
#include "editor/editor.h"
#include "editor/plugins.h"

namespace rooms {

// The keys of the plan window's steps the rooms register.
inline constexpr std::string_view kChangeRoomName = "ChangeRoomName";
inline constexpr std::string_view kWriteMensekiTable = editor::keys::kWriteMensekiTable;

// In the select states every selected room of the current floor gets the room palette's selected
// entry (its fixtures left as they are) and the plan is redrawn; in every state an undo point follows.
void ChangeRoomName(editor::Editor& e);

// The areas of the design summary written into the area table of the engine database the program
// lent the registry; without one nothing is written. A failed write is logged, the plan unchanged.
void WriteMensekiTable(editor::Editor& e);

// The chosen room-attribute set replaces the rooms of the engine database lent the registry; without
// the database there is nothing to replace.
void ImportHeyaZokuseiSet(model::App& app, const editor::Plugins& plugins);

void Register(editor::Plugins& plugins);

}  // namespace rooms
