#pragma once
// The plan window's own steps that the room commands end with or hand work to. The plan window
// implements them; tests log them.
#include <cstdint>
#include <string>

namespace rooms {

class PlanWindowSteps {
  public:
    virtual ~PlanWindowSteps() = default;
    virtual void UndoPoint() = 0;
    virtual void DrawZumen() = 0;
    virtual void ClearAllSelect() = 0;
    // Unites the selected rooms of the current floor into rooms of the room-list entry, after marking
    // the fittings between them.
    virtual void CmdRoomConnectSub(int16_t heyaId, const std::string& name) = 0;
};

}  // namespace rooms
