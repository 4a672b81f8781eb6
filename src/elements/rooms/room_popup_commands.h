#pragma once
// The room items of the canvas popups as the registry's named steps: the merge "部屋合成", the label's
// size display, and the label edit "部屋名変更". Their dialogs come from the rooms' forms, which set
// the makers; without makers the dialog items do nothing.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "editor/command_keys.h"
#include "editor/plugins.h"
#include "elements/rooms/room_connect.h"
#include "elements/rooms/room_name_edit.h"

namespace rooms {

// The names the plan window's popup items run; the size display's mode (0 to 3) follows its name.
inline constexpr std::string_view kCmdRoomConnect = editor::keys::kCmdRoomConnect;
inline constexpr std::string_view kEditRoomName = editor::keys::kEditRoomName;
inline constexpr std::string_view kSetRoomSizeDisp = editor::keys::kSetRoomSizeDisp;
inline constexpr std::string_view kChangeRoomAttr = editor::keys::kChangeRoomAttr;

// A fresh dialog each time, owned by the caller; kept in the registry.
struct RoomDialogMakers {
    std::function<std::unique_ptr<RoomConnectDialog>(editor::Editor& e)> connect;
    std::function<std::unique_ptr<RoomNameDialog>(editor::Editor& e)> name;
};

// The room under the name label, else the first selected room of the floor.
model::ElementIndex NamedRoom(editor::Editor& e);

void RegisterRoomPopupCommands(editor::Plugins& plugins);

}  // namespace rooms
