#pragma once
// The toolbar dispatch: a toolbar button's key is the address of its command, and the toolbar, the
// menus, the palettes and the keys all run commands by handing a key to SSPanelTop_ButtonClick. After
// the command the pressed states of related buttons are brought in line.
#include <string_view>

#include "shell/plan_window.h"

namespace shell {

// A disabled button runs nothing. Otherwise the toolbar takes no clicks while the key's command runs,
// then ResetToolbarButtons; a command that closed the window ends the dispatch there.
void SSPanelTop_ButtonClick(PlanWindow& w, std::string_view key);
// Presses the key's button first, as menus and palettes do before they dispatch it.
void ClickToolbarButton(PlanWindow& w, std::string_view key);

// Releases what the key's command leaves pressed elsewhere: the sheet-display buttons after a mode,
// the modes after a sheet display, every group button after the point and line tools; most of them
// end the area zoom.
void ResetToolbarButtons(PlanWindow& w, std::string_view key);

}  // namespace shell
