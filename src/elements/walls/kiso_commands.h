#pragma once
// The foundation lines' commands: no foundation-line input exists, and the foundation type is only kept.
#include <cstdint>

#include "editor/editor.h"

namespace walls {

// The key does nothing.
void CmdKisoInput(editor::Editor& e);
// Keeps the type in the walls' run state (WallsRun::KisoType).
void CmdSetKisoType(editor::Editor& e, int16_t type);

}  // namespace walls
