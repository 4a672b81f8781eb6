#include "editor/commands/mitumori_watch.h"

namespace editor {

// There is never a process behind the flag, and a process whose exit code cannot be read counts as
// ended: a set flag is dropped on the first look.
bool IsMitumoriRunning(MitumoriWatch& watch) {
    watch.MitumoriRunning = false;
    return false;
}

void WaitMitumoriExit(MitumoriWatch& watch) {
    IsMitumoriRunning(watch);
}

}  // namespace editor
