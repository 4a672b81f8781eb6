#pragma once
// The canvas popups at work: a right press opens the popup of the editor's state with its items
// enabled and marked from the selection, and the items run the plan window's commands through
// PlanPopupCommands. The room items and the items of the subsystems still to come run the steps the
// subsystems registered.
#include <memory>

#include "editor/plan_dialogs.h"
#include "shell/command_keys.h"
#include "shell/plan_window.h"
#include "shell/popup_items.h"
#include "shell/popup_rules.h"

namespace shell {

// The dialogs the popup items open: a fresh one each time, owned by the caller.
class PopupDialogs {
  public:
    virtual ~PopupDialogs() = default;
    virtual std::unique_ptr<editor::AngleDialog> NewAngleDialog() = 0;
};

// The states the popup's items take as it opens, applied to the window's items.
void ApplyPopupStates(PlanWindow& w, const PopupStates& states);
// The states of a popup as it opens now; none for a popup that sets none.
PopupStates PopupOpeningStates(PlanWindow& w, std::string_view popup);
// The popup of a state that opens none of its own but has items registered by a subsystem; the window
// makes it on demand. Registered items are added to whichever popup the state opens.
inline constexpr std::string_view kPluggedPopup = keys::kMnuPopupPlugged;

// The right press: the popup of the state opened at the pointer (the window applies its states as it
// opens). False when the state opens none, and the press is the editor's.
bool OpenCanvasPopup(PlanWindow& w, PopupSource source);

class PlanPopupCommands final : public PopupCommands {
  public:
    PlanPopupCommands(PlanWindow& w, PopupDialogs& dialogs) : w_(w), dialogs_(dialogs) {}

    void CmdCopy() override;
    void RevCopyToSide(int16_t side) override;
    void CmdKaiten() override;
    void CmdDeleteSelected() override;
    void CmdRoomConnect() override;
    void SetRoomSizeDisp(int16_t mode) override;
    void EditRoomName() override;
    void ChangeRoomAttr() override;
    void CmdKaikouConnect() override;
    void SetTateguChangeMode(int16_t mode) override;
    void ModifyTategu() override;
    void CmdChangeBihin() override;
    void EditKaidan(int16_t stairs) override;
    void ChangeSunpouValue() override;
    void MoveTop(int16_t element) override;
    void MoveBottom(int16_t element) override;
    void Undo() override;
    void YaneKaiten() override;
    void NokiChange() override;
    void EndNokiChange() override;
    void CompactGaikouPalette() override;
    void DeleteSelectedHojyo() override;
    void ToggleHojyoTouri() override;
    void DrawZumen() override;

  private:
    PlanWindow& w_;
    PopupDialogs& dialogs_;
};

}  // namespace shell
