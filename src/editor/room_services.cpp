/*
 * Supplies a do-nothing RoomServices as one shared object that lives until the program ends, so
 * its reference can be kept; DivideRoom's false tells the caller that no halves exist.
 */
#include "editor/room_services.h"

namespace editor {
namespace {

class NoRooms final : public RoomServices {
  public:
    void UpdateRoomInfo(model::ElementIndex) override {}
    bool DivideRoom(model::ElementIndex, std::span<const model::Point>) override { return false; }
    void MarkTateguBetweenRooms(model::FloorIndex) override {}
    void MarkTateguOfDeletedRooms(model::FloorIndex) override {}
};

}  // namespace

RoomServices& NoRoomServices() {
    static NoRooms none;
    return none;
}

}  // namespace editor
