#include "elements/rooms/room_connect.h"

#include "editor/element_delete.h"
#include "editor/selection_lists.h"
#include "elements/rooms/room_fields.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"

namespace rooms {

void CmdRoomConnect(RoomConnectRun& run, RoomConnectDialog& dialog,
                    const std::vector<RoomListItem>& allRooms) {
    model::Plan& plan = run.plan;
    dialog.FillAllList(allRooms);
    for (model::ElementIndex e : model::PickedElements(plan, model::KaiToRoomLayer(run.floor))) {
        const model::PlanElement& el = plan.elements.At(e);
        if (el.Kind() != model::KindRoom || !plan.records.RoomRecords.Holds(el.KindIndex)) continue;
        const model::RoomRecord& r = plan.records.RoomRecords[el.KindIndex];
        if (SizeDisp(r) != SizeDispHidden) dialog.SetSelectListByListID(HeyaID(r));
    }
    if (!dialog.ShowModal()) return;
    const std::optional<int16_t> id = dialog.GetListIndex();
    if (!id) return;
    run.window.CmdRoomConnectSub(*id, dialog.GetListName());
    if (dialog.GetTateguFlag())
        DeleteMarkedElementsOutOfGroup(plan, run.rows, model::KaiToTateguLayer(run.floor));
    run.window.UndoPoint();
    run.window.DrawZumen();
}

void DeleteMarkedElementsOutOfGroup(model::Plan& plan, model::SheetRowStore& rows, model::LayerIndex layer) {
    for (model::ElementIndex e : model::PickedElements(plan, layer)) editor::ToggleSelect(plan, e);
    for (model::ElementIndex e : model::LayerElements(plan, layer))
        if ((plan.elements.At(e).Flags & model::FlagDeleteMark) != 0)
            editor::DeleteElementOutOfGroup(plan, rows, e);
}

}  // namespace rooms
