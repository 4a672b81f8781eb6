#pragma once
// The start of a change of a placed fitting: the palette shows its settings, the fitting hides and
// its symbol follows the palette and the pointer until a press places or restores it.
#include "editor/editor.h"

namespace fittings {

// The fitting at the head of the current floor's fitting pick list; nothing when none is picked.
void ModifyTategu(editor::Editor& e);

// The fitting under change, its element already gone, made again at FirstPoint-SecondPoint with the
// palette's settings; nothing more for a full element pool.
void RemakeTategu(editor::Editor& e);

}  // namespace fittings
