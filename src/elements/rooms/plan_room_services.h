#pragma once
// The editor's room services over the open plan: what the editor asks of the rooms, done by the room
// operations of this folder.
#include "editor/room_services.h"
#include "elements/rooms/room_refresh.h"
#include "model/sheet_row_store.h"

namespace rooms {

class PlanRoomServices final : public editor::RoomServices {
  public:
    PlanRoomServices(RoomRefresh refresh, model::SheetRowStore& rows) : refresh_(refresh), rows_(rows) {}

    void UpdateRoomInfo(model::ElementIndex room) override;
    bool DivideRoom(model::ElementIndex room, std::span<const model::Point> line) override;
    void MarkTateguBetweenRooms(model::FloorIndex floor) override;
    void MarkTateguOfDeletedRooms(model::FloorIndex floor) override;
    void BeginRoomRefreshes() override;
    void EndRoomRefreshes() override;

  private:
    RoomRefresh refresh_;
    int batchDepth_ = 0;
    model::SheetRowStore& rows_;
};

}  // namespace rooms
