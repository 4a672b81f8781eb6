#pragma once
// The toolbar buttons and menu items whose command a subsystem registers by the button's key: while no
// subsystem has registered the key they are disabled, so that nothing offers a command that is not
// there. The shell writes no command of its own for such a key: the dispatch runs the registered one,
// with what the plan window itself shows around it.
#include <string_view>

#include "shell/plan_window.h"

namespace shell {

struct PluggedCommand {
    std::string_view key;   // the toolbar button, and the key the subsystem registers
    std::string_view item;  // the menu item that runs the same command; "" none
};

// Enables each plugged button and item when the editor's registry holds its key, disables it otherwise.
void ApplyPluggedCommands(PlanWindow& w);

// A toolbar key the shell's key table does not hold: the command registered under it (or under the
// name its subsystem registers it by), between the plan window's own steps for the key; nothing but
// those steps while none is registered.
void RunPluggedKey(PlanWindow& w, std::string_view key);

}  // namespace shell
