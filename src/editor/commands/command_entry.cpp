/*
 * Switches the editor to a new state: ribbons are reset first, the old command is left while
 * CurState still names it, and then CurState and the redraw background are set.
 */
#include "editor/commands/command_entry.h"

#include "editor/commands/cancel_command.h"

namespace editor {

void EnterState(Editor& e, const StateEntry& entry) {
    if (!entry.resetKey.empty()) e.view.ResetPalette(entry.resetKey);
    CancelCommand(e, entry.state);
    e.CurState = entry.state;
    switch (entry.background) {
        case RedrawBackground::Grid:
            e.ClearOnRedraw = true;
            break;
        case RedrawBackground::White:
            e.ClearOnRedraw = false;
            break;
        case RedrawBackground::Keep:
            break;
    }
}

}  // namespace editor
