#pragma once
// The room operations the editor's commands call, and the room palette's modes the plan window asks
// for. They live with the rooms, a layer above the editor; the program hands the editor an object of
// the rooms layer for each, and editor tests give them fakes.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "editor/command_keys.h"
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

// What the plan window's commands ask of the room palette beyond its side-window share. Without the
// palette the mode is kept, kBoxMode as the real one starts.
class RoomPaletteModes {
  public:
    virtual ~RoomPaletteModes() = default;
    // The key of the first pressed mode button, none when no button is pressed.
    virtual std::optional<std::string> GetMode() const { return mode_; }
    virtual void SetMode(const std::string& mode) {
        if (!mode.empty()) mode_ = mode;
    }
    // Presses the first drawing shape (the rectangle), which starts its input.
    virtual void PressFirstShape() { mode_ = keys::kBoxMode; }

  private:
    std::string mode_{keys::kBoxMode};
};

// What an editor calls until the program gives it the rooms: nothing is refreshed, marked or divided.
RoomServices& NoRoomServices();

}  // namespace editor
