#pragma once
// The room items of the plan canvas's edit popup: the size display mode of the selected room and the
// room attribute dialog filled from it. "The selected room" is the most recently selected room of the
// current floor.
#include <cstdint>

#include "elements/rooms/plan_window_steps.h"
#include "elements/rooms/room_refresh.h"

namespace rooms {

// Sets the selected room's size display mode, refreshes its label, records an undo point and
// redraws. False, with nothing done, when no room is selected.
bool SetSelectedRoomSizeDisp(RoomRefresh& refresh, PlanWindowSteps& window, model::FloorIndex floor,
                             int16_t mode);

// What the room attribute dialog shows of a room: lengths in mm, areas in m².
struct RoomAttrData {
    model::ElementIndex DataHeyaNo = model::kNoElement;
    int16_t DataHeyaID = 0;
    float DataSyuiL = 0;
    float DataKetujoL = 0;
    int16_t DataYukaH = 0;
    int16_t DataKabeH = 0;
    float DataKabeM = 0;
    float DataKetujoM = 0;
    float DataTenjoM = 0;
    float DataYukaM = 0;
    int16_t Style = 0;
    int32_t Color = 0;
    int16_t SizeDisp = 0;
    int16_t Flag = 0;
    int16_t DataYukaMap = -1;
};

// The room attribute dialog; it applies each change to the room as the user makes it.
class RoomAttrDialog {
  public:
    virtual ~RoomAttrDialog() = default;
    virtual void ShowModal(const RoomAttrData& data) = 0;
};

RoomAttrData GetRoomAttrData(const model::Plan& plan, model::ElementIndex room);

// Recomputes the selected room's estimation quantities, shows them in the dialog, records an undo
// point whatever the dialog did, and clears the selection. False, with nothing done, when no room is
// selected.
bool ChangeSelectedRoomAttr(RoomRefresh& refresh, PlanWindowSteps& window, model::FloorIndex floor,
                            RoomAttrDialog& dialog);

}  // namespace rooms
