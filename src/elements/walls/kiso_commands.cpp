/*
 * Writes the foundation type into the shared WallsRun, which needs e.plugins to be set.
 */
#include "elements/walls/kiso_commands.h"

#include "editor/plugins.h"
#include "elements/walls/walls_run.h"

namespace walls {

void CmdKisoInput(editor::Editor&) {}

void CmdSetKisoType(editor::Editor& e, int16_t type) {
    e.plugins->Keep<WallsRun>().KisoType = type;
}

}  // namespace walls
