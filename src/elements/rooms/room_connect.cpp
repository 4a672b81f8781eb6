/*
 * Drives the room merge from the dialog to the redraw. The selected rooms' list ids prefill the
 * dialog, the confirmed entry goes to the plan window's merge step, and marked fittings are then
 * deleted if the tick asks for it. The undo point comes after both changes, so it covers them
 * together.
 */
#include "elements/rooms/room_connect.h"

#include "editor/selection/element_delete.h"
#include "editor/selection/selection_lists.h"
#include "elements/rooms/rooms_log.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/records/kind_record_types.h"
#include "platform/log.h"

namespace rooms {

void CmdRoomConnect(RoomConnectRun& run, RoomConnectDialog& dialog,
                    const std::vector<RoomListItem>& allRooms) {
    model::Plan& plan = run.plan;
    // Must come before the loop, since SetSelectListByListID picks its entries out of this list.
    dialog.FillAllList(allRooms);
    for (model::ElementIndex e : model::PickedElements(plan, model::KaiToRoomLayer(run.floor))) {
        const model::PlanElement& el = plan.elements.At(e);
        if (el.Kind() != model::KindRoom || !plan.records.RoomRecords.Holds(el.KindIndex)) continue;
        const model::RoomRecord& r = plan.records.RoomRecords[el.KindIndex];
        if (r.SizeDisp != model::SizeDispHidden) dialog.SetSelectListByListID(r.HeyaID);
    }
    if (!dialog.ShowModal()) return;
    const std::optional<int16_t> id = dialog.GetListIndex();
    if (!id) return;
    run.window.CmdRoomConnectSub(*id, dialog.GetListName());
    // The merge is already done here, so a failure is just logged and the undo point and redraw
    // still follow.
    if (dialog.GetTateguFlag())
        if (platform::Status s =
                DeleteMarkedElementsOutOfGroup(plan, run.rows, model::KaiToTateguLayer(run.floor));
            !s.ok())
            platform::LogRefusal(LogCategory(), "room merge: the estimation rows of the doors between",
                                 s.error());
    run.window.UndoPoint();
    run.window.DrawZumen();
}

platform::Status DeleteMarkedElementsOutOfGroup(model::Plan& plan, model::SheetRowStore& rows,
                                                model::LayerIndex layer) {
    // These elements are all selected, so toggling unselects them; deletion below goes by the mark
    // alone.
    for (model::ElementIndex e : model::PickedElements(plan, layer)) editor::ToggleSelect(plan, e);
    platform::Status deleted;
    for (model::ElementIndex e : model::LayerElements(plan, layer))
        if ((plan.elements.At(e).Flags & model::FlagDeleteMark) != 0)
            deleted.Join(editor::DeleteElementOutOfGroup(plan, rows, e));
    return deleted;
}

}  // namespace rooms
