#include "shell/kabe_attr_command.h"

namespace shell {

void ChangeKabeAttrFromMenu(ToolbarButtons& toolbar) {
    constexpr std::string_view kKey = "kKabeChange";
    toolbar.SetEnabled(kKey, true);
    toolbar.SetValue(kKey, 1);
    toolbar.ButtonClick(kKey);
    toolbar.SetEnabled(kKey, false);
}

}  // namespace shell
