#include "editor/room_services.h"

namespace editor {
namespace {

class NoRooms final : public RoomServices {
  public:
    void UpdateRoomInfo(int16_t) override {}
    bool DivideRoom(int16_t, std::span<const model::Point>) override { return false; }
    void MarkTateguBetweenRooms(int16_t) override {}
    void MarkTateguOfDeletedRooms(int16_t) override {}
};

}  // namespace

RoomServices& NoRoomServices() {
    static NoRooms none;
    return none;
}

}  // namespace editor
