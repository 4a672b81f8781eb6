#pragma once
// What the select states and the arc-room press ask of the rooms: the name-label hit, the merge of the
// selected rooms and the room palette after a selection. Until the rooms register their own
// (Plugins::Services), nothing is hit, the rooms stay as they are and no room palette is shown.
#include <cstdint>
#include <string>

#include "model/element_kind.h"
#include "model/indices.h"
#include "model/point.h"

namespace editor {

struct Editor;

class RoomHits {
  public:
    virtual ~RoomHits() = default;
    // The room whose name label holds the point, among the layer's elements of the kind. Default: -1.
    virtual model::ElementIndex FindRoomNameAt(const Editor& e, model::Point p, model::LayerIndex layer,
                                               model::ElementKind kind);
    // Unites the selected rooms of the current floor into rooms of the room-list entry. Default: nothing.
    virtual void CmdRoomConnectSub(Editor& e, int16_t listId, const std::string& name);
    // After a selection click: the room palette shows the entry of the one selected room of the floor,
    // or closes when there is none (kNoElement). Default: nothing.
    virtual void ShowSelectedRoom(Editor& e, model::ElementIndex room);
};

// Every call answers its default.
RoomHits& NoRoomHits();

}  // namespace editor
