/*
 * Lets the user rewrite one room's label in a dialog. The stored label is split into text and font
 * for the dialog, which hands back both joined again, so its result is stored as it is.
 */
#include "elements/rooms/room_name_edit.h"

#include "elements/rooms/room_label.h"
#include "model/change_stamps.h"
#include "model/plan_file/block_tags.h"
#include "model/records/kind_record_types.h"

namespace rooms {

bool EditRoomName(model::Plan& plan, PlanWindowSteps& window, model::ElementIndex room,
                  RoomNameDialog& dialog) {
    if (!plan.elements.Holds(room)) return false;
    // Read only after Holds has accepted the element; the record index is then checked in turn,
    // along with the kind.
    const model::RecordIndex r = plan.elements.At(room).KindIndex;
    if (plan.elements.At(room).Kind() != model::KindRoom || !plan.records.RoomRecords.Holds(r)) return false;
    const RoomLabelParts label = SplitRoomLabel(plan.records.RoomRecords[r].LabelText);
    dialog.SetName(label.text);
    dialog.SetFont(label.font, label.colour);
    if (!dialog.ShowModal()) return false;
    plan.records.RoomRecords[r].LabelText = dialog.GetName();
    // Only a confirmed change counts: a cancelled dialog leaves the plan unmodified.
    model::BumpChangeStamp(plan, model::TagRooms);
    window.ClearAllSelect();
    window.UndoPoint();
    window.DrawZumen();
    return true;
}

}  // namespace rooms
