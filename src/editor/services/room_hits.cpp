/*
 * Answers the room calls for a plan without room handling: no label is hit, and the merge and
 * palette calls change nothing.
 */
#include "editor/services/room_hits.h"

namespace editor {

model::ElementIndex RoomHits::FindRoomNameAt(const Editor&, model::Point, model::LayerIndex,
                                             model::ElementKind) {
    return model::kNoElement;
}

void RoomHits::CmdRoomConnectSub(Editor&, int16_t, const std::string&) {}

void RoomHits::ShowSelectedRoom(Editor&, model::ElementIndex) {}

RoomHits& NoRoomHits() {
    static RoomHits none;
    return none;
}

}  // namespace editor
