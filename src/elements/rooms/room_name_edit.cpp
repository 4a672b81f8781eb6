#include "elements/rooms/room_name_edit.h"

#include "elements/rooms/room_fields.h"
#include "elements/rooms/room_label.h"
#include "model/change_stamps.h"
#include "model/plan_file/block_tags.h"

namespace rooms {

bool EditRoomName(model::Plan& plan, PlanWindowSteps& window, int16_t room, RoomNameDialog& dialog) {
    if (room < 0 || size_t(room) >= plan.elements.ElementPool.size()) return false;
    const int16_t r = plan.elements.ElementPool[size_t(room)].KindIndex;
    if (plan.elements.ElementPool[size_t(room)].Kind() != model::KindRoom || r < 0 ||
        size_t(r) >= plan.records.RoomRecords.Records.size())
        return false;
    const RoomLabelParts label = SplitRoomLabel(LabelText(plan.records.RoomRecords[r]));
    dialog.SetName(label.text);
    dialog.SetFont(label.font, label.colour);
    if (!dialog.ShowModal()) return false;
    LabelText(plan.records.RoomRecords[r]) = dialog.GetName();
    // Only a confirmed change counts: a cancelled dialog leaves the plan unmodified.
    model::BumpChangeStamp(plan, model::TagRooms);
    window.ClearAllSelect();
    window.UndoPoint();
    window.DrawZumen();
    return true;
}

}  // namespace rooms
