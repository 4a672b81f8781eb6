/*
 * Starts room input: the palette's mode text is translated into an editor state, the state is
 * entered, and the room palette is docked and shown before the redraw.
 */
#include "shell/room_input.h"

#include <optional>
#include <string>

#include "editor/command_keys.h"
#include "editor/commands/command_entry.h"

namespace shell {
namespace {

using enum editor::EditorState;

constexpr int kRoomRibbon = 0;

// The palette's mode as a state; none for kDelkabeMode, which runs its own (empty) command instead.
std::optional<editor::EditorState> RoomStateOf(const std::optional<std::string>& mode) {
    if (mode == editor::keys::kSelectMode) return StateRoomSelect;
    if (mode == editor::keys::kPolygonMode) return StateRoomPolygon;
    if (mode == editor::keys::kBoxMode) return StateRoomBox;
    if (mode == editor::keys::kArcMode) return StateRoomArc;
    if (mode == editor::keys::kDivideMode) return StateRoomDivide;
    if (mode == editor::keys::kDelkabeMode) return std::nullopt;
    // A missing or unknown mode ends up in the select state.
    return StateSelect;
}

}  // namespace

void CmdInputRoom(PlanWindow& w) {
    editor::Editor& e = w.editor;
    e.view.ResetPalette(editor::keys::kInputRoom);
    w.view.ShowModeRibbonDown(kRoomRibbon);
    const std::optional<editor::EditorState> state = RoomStateOf(w.roomPalette.GetMode());
    // For kDelkabeMode the toolbar palette and ribbon are already switched, but the editor state,
    // the mode text and the docked window stay as they were.
    if (!state) return;
    editor::EnterState(e, {*state});
    // Reset only now, because RoomStateOf had to read the mode first.
    w.roomPalette.SetMode("");
    e.windows.Dock(editor::SideWindow::RoomSelectForm);
    e.windows.Palette(editor::SideWindow::RoomSelectForm).Show();
    DrawZumen(w);
}

}  // namespace shell
