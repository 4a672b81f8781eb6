#pragma once
// Room input started from the toolbar, the menus or the mode palette: the room palette's mode decides
// the shape, and the palette is docked and shown. The room palette reaches the plan window's commands
// through PlanRoomCommands.
#include "elements/rooms/room_commands.h"
#include "shell/plan_window.h"

namespace shell {

void CmdInputRoom(PlanWindow& w);

class PlanRoomCommands final : public rooms::RoomCommands {
  public:
    explicit PlanRoomCommands(PlanWindow& w) : w_(w) {}
    void CmdInputRoomBox() override;
    void CmdInputRoomPolygon() override;
    void CmdInputRoomArc() override;
    void CmdDivideRoom() override;
    void cmdSelect() override;
    void CmdDelKabe() override;
    void CmdInputKaidanPattern() override;
    void ChangeRoomName() override;

  private:
    PlanWindow& w_;
};

}  // namespace shell
