#pragma once
// The plan window's commands on whole floors: rotating every floor, copying another floor into the
// current one, and the roof popup's rotation. The transforms themselves are editor commands reached
// through WholePlanCommands.
#include <cstdint>

#include "editor/plan_dialogs.h"
#include "model/plan.h"
#include "model/point.h"

namespace shell {

class WholePlanCommands {
  public:
    virtual ~WholePlanCommands() = default;
    // Ends the running input and stays in the same command.
    virtual void CancelCommand() = 0;
    // Rotates every element on the pick lists of layers 1-14 about the grid-snapped centre of the box.
    virtual void RotateSelect(model::Point boxMin, model::Point boxMax, double cosine, double sine) = 0;
    virtual void CmdExchangeKai(model::FloorIndex a, model::FloorIndex b) = 0;
    virtual void CmdCopyKaiToKai(model::FloorIndex source, model::FloorIndex destination) = 0;
    virtual void CmdAllMove(int16_t mode) = 0;
    virtual void CmdKaiten() = 0;
    virtual void CmdDispFit() = 0;
    virtual void UndoPoint() = 0;
    virtual void DrawZumen() = 0;
    virtual void Beep() = 0;
};

// "全階層回転...": every element of layers 1-14 on its pick list, the angle asked, the lot rotated;
// the pick lists are empty afterwards and an undo point is recorded whether or not it was confirmed.
// The selection is cleared first, so no element is listed twice.
void ZenKaiten(model::Plan& plan, WholePlanCommands& commands, editor::AngleDialog& dialog);

// "１階からコピー" ...: the source floor's drawing copied beside the current floor's; a beep when the
// source is the current floor.
void CopyFromFloor(WholePlanCommands& commands, model::FloorIndex source, model::FloorIndex current);

// The roof popup's "回転": the roof faces count as changed, then the selection's rotation.
void YaneKaiten(model::Plan& plan, WholePlanCommands& commands);

// The two floors that "階層変更" offers for exchange with the current one, in ascending order.
struct OtherFloors {
    model::FloorIndex first;
    model::FloorIndex second;
};
OtherFloors FloorsBesides(model::FloorIndex current);

}  // namespace shell
