#pragma once
// What the select states and the arc-room press ask of the rooms: the name-label hit and the merge of
// the selected rooms. Until the rooms register their own (Plugins::Services), nothing is hit and the
// rooms stay as they are.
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
};

// Every call answers its default.
RoomHits& NoRoomHits();

}  // namespace editor
