#pragma once
// The plan window's menu items by control name: each item's handler, and what a menu works out as it
// opens. The window hands every item it holds here; items of other subsystems' menus are bound there.
#include <string_view>

#include "shell/plan_window.h"

namespace shell {

// Runs the item's handler; false when the name has none here.
bool RunMenuItem(PlanWindow& w, std::string_view item);
// The Edit, Input and Display menus set their items' enabled states and check marks on opening.
void MenuOpening(PlanWindow& w, std::string_view menu);

}  // namespace shell
