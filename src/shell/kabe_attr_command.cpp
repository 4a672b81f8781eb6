/*
 * Presses a toolbar button from code, enabling it and setting its value before the click is
 * dispatched.
 */
#include "shell/kabe_attr_command.h"

#include "shell/command_keys.h"

namespace shell {

void ChangeKabeAttrFromMenu(ToolbarButtons& toolbar) {
    constexpr std::string_view kKey = keys::kKabeChange;
    toolbar.SetEnabled(kKey, true);
    toolbar.SetValue(kKey, 1);
    toolbar.ButtonClick(kKey);
    toolbar.SetEnabled(kKey, false);
}

}  // namespace shell
