/*
 * Turns the mode text kept by the room palette into an editor state, enters that state and brings
 * up the palette window. The mode is used up by the command: it is cleared once its state has been
 * entered.
 */
#include "elements/rooms/room_input.h"

#include <optional>
#include <string>

#include "editor/command_keys.h"
#include "editor/commands/command_entry.h"
#include "editor/editor.h"
#include "editor/plugins.h"
#include "editor/room_services.h"

namespace rooms {
namespace {

using enum editor::EditorState;

// The palette's mode as a state; none for kDelkabeMode, which runs its own (empty) command instead.
std::optional<editor::EditorState> RoomStateOf(const std::optional<std::string>& mode) {
    if (mode == editor::keys::kSelectMode) return StateRoomSelect;
    if (mode == editor::keys::kPolygonMode) return StateRoomPolygon;
    if (mode == editor::keys::kBoxMode) return StateRoomBox;
    if (mode == editor::keys::kArcMode) return StateRoomArc;
    if (mode == editor::keys::kDivideMode) return StateRoomDivide;
    // Without this case the mode would fall through to StateSelect below.
    if (mode == editor::keys::kDelkabeMode) return std::nullopt;
    // Reached with no mode at all or with a text that matches none above.
    return StateSelect;
}

}  // namespace

void CmdInputRoom(editor::Editor& e) {
    editor::RoomPaletteModes& modes = e.plugins->Keep<editor::RoomPaletteModes>();
    const std::optional<editor::EditorState> state = RoomStateOf(modes.GetMode());
    // Leaves before the mode is cleared, so kDelkabeMode stays set and no window is shown.
    if (!state) return;
    editor::EnterState(e, {*state});
    modes.SetMode("");
    e.windows.Dock(editor::SideWindow::RoomSelectForm);
    e.windows.Palette(editor::SideWindow::RoomSelectForm).Show();
    editor::DrawZumen(e);
}

}  // namespace rooms
