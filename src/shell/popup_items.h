#pragma once
// What the items of the canvas popups run. The plan window implements the commands (most belong to
// other parts of the editor); RunPopupItem picks the command and its argument for an item.
#include <cstdint>
#include <string_view>

#include "model/plan.h"

namespace shell {

class PopupCommands {
  public:
    virtual ~PopupCommands() = default;
    virtual void CmdCopy() = 0;
    // Side 0 up, 1 right, 2 down, 3 left.
    virtual void RevCopyToSide(int16_t side) = 0;
    virtual void CmdKaiten() = 0;
    virtual void CmdDeleteSelected() = 0;
    virtual void CmdRoomConnect() = 0;
    virtual void SetRoomSizeDisp(int16_t mode) = 0;
    virtual void EditRoomName() = 0;
    virtual void ChangeRoomAttr() = 0;
    virtual void CmdKaikouConnect() = 0;
    virtual void SetTateguChangeMode(int16_t mode) = 0;
    virtual void ModifyTategu() = 0;
    virtual void CmdChangeBihin() = 0;
    virtual void EditKaidan(int16_t stairs) = 0;
    virtual void ChangeSunpouValue() = 0;
    virtual void MoveTop(int16_t element) = 0;
    virtual void MoveBottom(int16_t element) = 0;
    virtual void Undo() = 0;
    virtual void YaneKaiten() = 0;
    virtual void NokiChange() = 0;
    virtual void EndNokiChange() = 0;         // EditElement -1, the roof palette out of its eaves mode
    virtual void CompactGaikouPalette() = 0;  // in the exterior select state only
    virtual void DeleteSelectedHojyo() = 0;
    virtual void ToggleHojyoTouri() = 0;
    virtual void DrawZumen() = 0;
};

// Runs the item; false for an item that runs nothing (a submenu head, a hidden item without command).
bool RunPopupItem(std::string_view item, const model::Plan& plan, model::FloorIndex floor,
                  PopupCommands& commands);

}  // namespace shell
