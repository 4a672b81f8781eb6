/*
 * Carries out the edit popup's commands on the selected room of a floor. Both commands find the
 * room through SelectedRoom and return false before touching anything when there is none. The
 * attribute dialog gets a copy of the record's values, converted by GetRoomAttrData, not the
 * record itself.
 */
#include "elements/rooms/room_menu_commands.h"

#include "editor/selection/hit_tests.h"
#include "model/floor_levels.h"
#include "model/records/kind_record_types.h"

namespace rooms {
namespace {

// A selected room whose record index is not held counts as no room, so callers may index
// RoomRecords without a further check.
model::ElementIndex SelectedRoom(const model::Plan& plan, model::FloorIndex floor) {
    const model::ElementIndex e =
        editor::GetFirstSelectedOfKind(plan, model::KaiToRoomLayer(floor), model::KindRoom);
    if (e == model::kNoElement) return model::kNoElement;
    return plan.records.RoomRecords.Holds(plan.elements.At(e).KindIndex) ? e : model::kNoElement;
}

}  // namespace

bool SetSelectedRoomSizeDisp(RoomRefresh& refresh, PlanWindowSteps& window, model::FloorIndex floor,
                             int16_t mode) {
    const model::ElementIndex room = SelectedRoom(refresh.plan, floor);
    if (room == model::kNoElement) return false;
    // Must come before the refresh below, which rewrites the label.
    KeepRoomName(refresh, room);
    refresh.plan.records.RoomRecords[refresh.plan.elements.At(room).KindIndex].SizeDisp = mode;
    UpdateRoomInfo(refresh, room);
    window.UndoPoint();
    window.DrawZumen();
    return true;
}

// The room must have a valid record: nothing is checked here, and SelectedRoom gives that
// guarantee.
RoomAttrData GetRoomAttrData(const model::Plan& plan, model::ElementIndex room) {
    const model::RoomRecord& r = plan.records.RoomRecords[plan.elements.At(room).KindIndex];
    // Areas are stored in mm², so 12,500,000 becomes 12.5 m².
    constexpr double kSquareMetre = 1e6;
    RoomAttrData d;
    d.DataHeyaNo = room;
    d.DataHeyaID = r.HeyaID;
    d.DataSyuiL = static_cast<float>(r.SyuiL);
    d.DataKetujoL = r.KetujoL;
    d.DataYukaH = r.YukaHeight;
    d.DataKabeH = r.KabeHeight;  // the wall height follows the floor height in the record
    d.DataKabeM = static_cast<float>(r.KabeM / kSquareMetre);
    d.DataKetujoM = static_cast<float>(r.KetujoM / kSquareMetre);
    // Ceiling and floor are shown net of their openings: 10,000,000 less 1,500,000 gives 8.5 m².
    // The subtraction is done in double, and only the result is narrowed to float.
    d.DataTenjoM = static_cast<float>((double(r.TenjoM) - r.TenjoKetujoM) / kSquareMetre);
    d.DataYukaM = static_cast<float>((double(r.YukaM) - r.YukaKetujoM) / kSquareMetre);
    d.Style = r.Style;
    d.Color = r.Color;
    d.SizeDisp = r.SizeDisp;
    d.Flag = r.Flag;
    d.DataYukaMap = r.YukaMap;
    return d;
}

bool ChangeSelectedRoomAttr(RoomRefresh& refresh, PlanWindowSteps& window, model::FloorIndex floor,
                            RoomAttrDialog& dialog) {
    const model::ElementIndex room = SelectedRoom(refresh.plan, floor);
    if (room == model::kNoElement) return false;
    // Recomputed first, because the next line copies the quantities out of the record.
    refresh.quantities.UpdateRoomSekisan(refresh.plan, room);
    dialog.ShowModal(GetRoomAttrData(refresh.plan, room));
    window.UndoPoint();
    // The dialog goes, and the plan is drawn afresh without the selection.
    window.ClearAllSelect();
    return true;
}

}  // namespace rooms
