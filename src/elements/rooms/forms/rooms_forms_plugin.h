#pragma once
// The rooms' windows in the registry: the room palette each plan window gets (the editor's room
// palette and the window's room modes), the dialogs of the room popup items, and "部屋属性..." of the
// Option menu.
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "editor/command_keys.h"
#include "editor/plugins.h"
#include "platform/forms/palette_dock.h"

namespace rooms {

// The item of the Option menu that opens the room-attribute dialog.
inline constexpr std::string_view kHeyaZokuseiItem = editor::keys::kMnuHeyaZokusei;

// dock: the frame's palette pane, none for a window that stands alone; owner: the plan window, which
// owns the dialogs. Called for each plan window before its editor is made; the rows are added once.
void RegisterForms(editor::Plugins& plugins, platform::PaletteDock* dock, QWidget* owner);

// The texture browser both room dialogs choose textures with: a name under the texture folder (or the
// program folder), none when cancelled. The program sets the texture browser; without it, the file
// chooser over the program folder.
struct RoomTextureBrowser {
    std::function<std::optional<std::string>(QWidget* owner, const std::string& initial)> choose;
};

class RoomPaletteWindow;
// The room palette of the plan window that is open; none while no window is.
RoomPaletteWindow* RoomPaletteWindowOf(const editor::Plugins& plugins);

}  // namespace rooms
