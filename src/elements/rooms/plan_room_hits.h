#pragma once
// The rooms' answers to the editor's room hits: the arc-room press merges through the plan window's own
// merge, which the plan window lends the registry (Plugins::Lend<PlanWindowSteps>) while it is open; a
// selection shows the selected room's entry on the room palette.
#include "editor/services/room_hits.h"

namespace rooms {

class PlanRoomHits final : public editor::RoomHits {
  public:
    // Nothing happens while no plan window lends its steps.
    void CmdRoomConnectSub(editor::Editor& e, int16_t listId, const std::string& name) override;
    void ShowSelectedRoom(editor::Editor& e, model::ElementIndex room) override;
};

}  // namespace rooms
