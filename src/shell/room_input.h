#pragma once
// Room input started from the toolbar, the menus or the mode palette: the room palette's mode decides
// the shape, and the palette is docked and shown.
#include "shell/plan_window.h"

namespace shell {

void CmdInputRoom(PlanWindow& w);

}  // namespace shell
