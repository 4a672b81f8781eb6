#pragma once
// The room palette's buttons as the editor's commands: the room input shapes, the room modes and the
// renaming of the selected rooms.
#include "editor/editor.h"
#include "elements/rooms/room_commands.h"

namespace rooms {

class EditorRoomCommands final : public RoomCommands {
  public:
    explicit EditorRoomCommands(editor::Editor& e) : e_(e) {}
    void CmdInputRoomBox() override;
    void CmdInputRoomPolygon() override;
    void CmdInputRoomArc() override;
    void CmdDivideRoom() override;
    void cmdSelect() override;
    void CmdDelKabe() override;
    void CmdInputKaidanPattern() override;
    void ChangeRoomName() override;

  private:
    editor::Editor& e_;
};

}  // namespace rooms
