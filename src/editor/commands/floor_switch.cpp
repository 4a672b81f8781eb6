#include "editor/commands/floor_switch.h"

#include "editor/commands/cancel_command.h"
#include "editor/services/roof_inputs.h"
#include "editor/services/wall_inputs.h"
#include "model/floor_table.h"

namespace editor {
namespace {

using enum EditorState;

// The commands whose palette holds values of the floor; the roofs know theirs.
void RereadFloorValues(Editor& e, model::FloorIndex k) {
    e.services.roofs->RereadFloorValues(e);
    if (e.CurState == StateHasira) e.services.walls->ChangeKai(e, k);
}

}  // namespace

void CmdChangeKai(Editor& e, model::FloorIndex k) {
    if (k != e.CurKai) {
        CancelCommand(e, e.CurState);
        e.CurKai = k;
        RereadFloorValues(e, k);
        e.view.NoUndoPoint();
        DrawZumen(e);
    }
    // A floor cannot be copied onto itself.
    for (model::FloorIndex floor : model::kStoreys) e.view.SetFloorCopyItemEnabled(floor, floor != e.CurKai);
}

}  // namespace editor
