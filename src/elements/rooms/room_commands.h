#pragma once
// The plan window's commands that the room palette starts: the room input shapes, the room mode
// buttons and the renaming of selected rooms. The plan window implements it; tests log the calls.
namespace rooms {

class RoomCommands {
  public:
    virtual ~RoomCommands() = default;
    virtual void CmdInputRoomBox() = 0;
    virtual void CmdInputRoomPolygon() = 0;
    virtual void CmdInputRoomArc() = 0;
    virtual void CmdDivideRoom() = 0;
    virtual void cmdSelect() = 0;
    virtual void CmdDelKabe() = 0;
    virtual void CmdInputKaidanPattern() = 0;
    // Gives every selected room of the current floor the palette's entry.
    virtual void ChangeRoomName() = 0;
};

}  // namespace rooms
