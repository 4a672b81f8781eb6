#pragma once
// The rooms' row of the editor's per-kind table: what a room does when it is moved, has a handle
// released or goes through a transform.
#include "editor/plugins.h"

namespace rooms {

void AddRoomKindRows(editor::Plugins& plugins);

}  // namespace rooms
