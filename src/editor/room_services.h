#pragma once
// The room operations the editor's commands call. They live with the rooms, a layer above the editor;
// the program hands the editor an object of the rooms layer that implements this, and editor tests
// give it a fake that logs the calls.
#include <cstdint>
#include <span>

#include "model/indices.h"
#include "model/point.h"

namespace editor {

class RoomServices {
  public:
    virtual ~RoomServices() = default;

    // After an edit of a room's outline, name or label mode: order, area, perimeter, estimation
    // quantities, label text, size and point. Bumps no stamp, records no undo point, redraws nothing.
    virtual void UpdateRoomInfo(model::ElementIndex room) = 0;

    // Makes the two halves of the room cut by the line (start and end on its outline), refreshed and
    // unselected; the room itself stays for the caller to delete. False, with nothing changed, when
    // the line does not cut the room into two rooms.
    virtual bool DivideRoom(model::ElementIndex room, std::span<const model::Point> line) = 0;

    // Mark 0x100 on the floor's fittings in walls between selected rooms (before a merge).
    virtual void MarkTateguBetweenRooms(model::FloorIndex floor) = 0;
    // Mark 0x100 on the floor's fittings that the deletion of the selected rooms leaves on no room.
    virtual void MarkTateguOfDeletedRooms(model::FloorIndex floor) = 0;

    // The rooms refreshed between these write their estimation rows in one transaction; they nest.
    virtual void BeginRoomRefreshes() {}
    virtual void EndRoomRefreshes() {}
};

// A walk that refreshes each room it touches holds one of these: one transaction for them all.
class RoomRefreshBatch {
  public:
    explicit RoomRefreshBatch(RoomServices& rooms) : rooms_(rooms) { rooms_.BeginRoomRefreshes(); }
    ~RoomRefreshBatch() { rooms_.EndRoomRefreshes(); }
    RoomRefreshBatch(const RoomRefreshBatch&) = delete;
    RoomRefreshBatch& operator=(const RoomRefreshBatch&) = delete;

  private:
    RoomServices& rooms_;
};

// What an editor calls until the program gives it the rooms: nothing is refreshed, marked or divided.
RoomServices& NoRoomServices();

}  // namespace editor
