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
    for (int16_t e : model::PickedElements(plan, model::KaiToRoomLayer(run.floor))) {
        const model::PlanElement& el = plan.elements.ElementPool[size_t(e)];
        if (el.Kind() != model::KindRoom || el.KindIndex < 0 ||
            size_t(el.KindIndex) >= plan.records.RoomRecords.Records.size())
            continue;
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

void DeleteMarkedElementsOutOfGroup(model::Plan& plan, model::SheetRowStore& rows, int16_t layer) {
    for (int16_t e : model::PickedElements(plan, layer)) editor::ToggleSelect(plan, e);
    for (int16_t e : model::LayerElements(plan, layer))
        if ((plan.elements.ElementPool[size_t(e)].Flags & model::FlagDeleteMark) != 0)
            editor::DeleteElementOutOfGroup(plan, rows, e);
}

}  // namespace rooms
