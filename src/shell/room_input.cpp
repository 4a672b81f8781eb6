#include "shell/room_input.h"

#include <optional>
#include <string>

#include "editor/command_keys.h"
#include "editor/commands/command_entry.h"

namespace shell {
namespace {

using enum editor::EditorState;

constexpr int kRoomRibbon = 0;

// The palette's mode as a state; none for "delkabe", which runs its own (empty) command instead.
std::optional<editor::EditorState> RoomStateOf(const std::optional<std::string>& mode) {
    if (mode == "select") return StateRoomSelect;
    if (mode == "polygon") return StateRoomPolygon;
    if (mode == "box") return StateRoomBox;
    if (mode == "arc") return StateRoomArc;
    if (mode == "divide") return StateRoomDivide;
    if (mode == "delkabe") return std::nullopt;
    return StateSelect;
}

}  // namespace

void CmdInputRoom(PlanWindow& w) {
    editor::Editor& e = w.editor;
    e.view.ResetPalette(editor::keys::kInputRoom);
    w.view.ShowModeRibbonDown(kRoomRibbon);
    const std::optional<editor::EditorState> state = RoomStateOf(w.roomPalette.GetMode());
    if (!state) return;
    editor::EnterState(e, {*state});
    w.roomPalette.SetMode("");
    e.windows.Dock(editor::SideWindow::RoomSelectForm);
    e.windows.Palette(editor::SideWindow::RoomSelectForm).Show();
    DrawZumen(w);
}

}  // namespace shell
