/*
 * Copies a set of dialog values into one room's element and record, then asks the view for a
 * redraw; it sets no undo point itself.
 */
#include "elements/rooms/room_attr_change.h"

#include "editor/editor.h"
#include "model/change_stamps.h"
#include "model/element_chain.h"
#include "model/plan_file/block_tags.h"
#include "platform/check.h"

namespace rooms {

void ChangeRoomAttr(editor::Editor& e, model::ElementIndex room, const RoomAttrValues& values) {
    model::PlanElement& el = e.plan.elements.At(room);
    KEST_CHECK(el.Kind() == model::KindRoom);
    model::BumpChangeStamp(e.plan, model::TagRooms);
    model::RoomRecord& r = e.plan.records.RoomRecords[el.KindIndex];
    // Read before the record is overwritten, because the comparison below decides whether
    // UpdateRoomInfo runs.
    const int16_t oldSizeDisp = r.SizeDisp;
    r.Style = values.style;
    r.Color = values.color;
    r.SizeDisp = values.sizeDisp;
    r.Flag = values.roomFlag;
    // CheckRoomDrag tests this copy for bit 0x80, so it must match the record's Flag.
    el.SubType = values.roomFlag;
    if (oldSizeDisp != values.sizeDisp) e.roomServices->UpdateRoomInfo(room);
    e.view.MarkDisplayChanged();
    editor::DrawZumen(e);
}

}  // namespace rooms
