#pragma once
// The room merge "部屋合成": the dialog offers the room-list entries of the selected rooms and of the
// whole catalogue; the chosen entry names the merged room, and a tick deletes the doors and windows of
// the walls that the merge takes away.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "elements/rooms/plan_window_steps.h"
#include "elements/rooms/room_palette_data.h"
#include "model/plan.h"
#include "model/sheet_row_store.h"
#include "platform/result.h"

namespace rooms {

// The merge dialog as the command drives it; RoomConnectDlgForm implements it, tests script it.
class RoomConnectDialog {
  public:
    virtual ~RoomConnectDialog() = default;
    // The all-rooms list, replaced by the entries when there are any.
    virtual void FillAllList(const std::vector<RoomListItem>& entries) = 0;
    // Appends to the selection list every all-rooms entry with the id.
    virtual void SetSelectListByListID(int16_t id) = 0;
    // Shows the dialog modally; true when it was confirmed.
    virtual bool ShowModal() = 0;
    // The room-list id of the chosen entry; empty when no list offers one.
    virtual std::optional<int16_t> GetListIndex() = 0;
    virtual std::string GetListName() = 0;
    // "不要な建具を削除" is ticked.
    virtual bool GetTateguFlag() = 0;
};

struct RoomConnectRun {
    model::Plan& plan;
    model::SheetRowStore& rows;
    model::FloorIndex floor = model::kFloor1;
    PlanWindowSteps& window;
};

void CmdRoomConnect(RoomConnectRun& run, RoomConnectDialog& dialog,
                    const std::vector<RoomListItem>& allRooms);

// Deletes every element of the layer that carries mark 0x100, each out of its pick list and ring
// first; the layer's other selected elements are unselected.
// The fittings go even when their estimation rows could not; that failure is returned.
platform::Status DeleteMarkedElementsOutOfGroup(model::Plan& plan, model::SheetRowStore& rows,
                                                model::LayerIndex layer);

}  // namespace rooms
