#pragma once
// The start of a change of a placed fitting: the palette shows its settings, the fitting hides and
// its symbol follows the palette and the pointer until a press places or restores it.
#include "editor/editor.h"

namespace editor {

// The fitting at the head of the current floor's fitting pick list; nothing when none is picked.
void ModifyTategu(Editor& e);

}  // namespace editor
