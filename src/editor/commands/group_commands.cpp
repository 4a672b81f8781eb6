/*
 * Turns the selection into a group or takes groups apart by one level, leaving the ring links to
 * the plan's own routines.
 */
#include "editor/commands/group_commands.h"

#include "editor/selection/group_rings.h"
#include "editor/selection/selection.h"
#include "editor/selection/selection_clear.h"

namespace editor {

void CmdGroup(Editor& e) {
    const model::ElementIndex g = MakeGroup(e.plan, GetRoomType(e));
    if (g == model::kNoElement) return;
    e.view.UndoPoint();
    ClearAllSelect(e);
    SetSelect(e, g);
}

void CmdUnGroup(Editor& e) {
    UnGroupSelected(e.plan, e.rows);
    // Unlike CmdGroup, this takes an undo point whatever the selection held.
    e.view.UndoPoint();
    ClearAllSelect(e);
    DrawZumen(e);
}

}  // namespace editor
