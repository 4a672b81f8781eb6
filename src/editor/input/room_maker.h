#pragma once
// A new room from the room palette's choice.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "editor/editor.h"

namespace editor {

// Whether the fixture that a room kind brings is added with it: rooms drawn on the canvas bring it; a
// room given another entry (a drop from the room list, a rename) keeps its fixtures as they are.
enum class RoomFixture { Add, Leave };

// Makes the element a room of the palette's selected entry with a new room record: names, heights,
// sheet, style, colour, label mode and flags from the room list, the floor texture its picture names,
// the flags copied to the element's subtype; then the room is refreshed and, when asked, gets the
// fixture of its kind.
void ApplyRoomInfo(Editor& e, model::ElementIndex element, RoomFixture fixture);

// A picture name from the catalogue as a file of the program folder: only a bare name that exists
// there; a name with a folder, a drive or ".." gives none.
std::optional<std::filesystem::path> ProgramFolderPicture(const Editor& e, std::string_view name);

}  // namespace editor
