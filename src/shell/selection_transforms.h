#pragma once
// The plan window's entry points of the selection and floor transforms: the popups' mirror copy and
// rotation, the Edit menu's floor exchange and whole-plan shift, and the WholePlanCommands the floor
// dialogs and the whole-plan rotation drive, all over the editor's commands.
#include <cstdint>
#include <functional>
#include <memory>

#include "editor/plan_dialogs.h"
#include "shell/plan_window.h"
#include "shell/whole_plan_transforms.h"

namespace shell {

// Side 0 up, 1 right, 2 down, 3 left.
void RevCopyToSide(PlanWindow& w, int16_t side);
void CmdKaiten(PlanWindow& w, editor::AngleDialog& dialog);
void CmdExchangeKai(PlanWindow& w, model::FloorIndex a, model::FloorIndex b);
// Mode 0 centre, any other top left; the view is fitted afterwards.
void CmdAllMove(PlanWindow& w, int16_t mode);
// The right press of the vertex move.
void ShowPointMoveDialog(PlanWindow& w, editor::PlanDialogs& dialogs);

// A fresh angle dialog for each rotation.
using AngleDialogSource = std::function<std::unique_ptr<editor::AngleDialog>()>;

class PlanWholePlanCommands final : public WholePlanCommands {
  public:
    PlanWholePlanCommands(PlanWindow& w, AngleDialogSource newAngleDialog)
        : w_(w), newAngleDialog_(std::move(newAngleDialog)) {}

    void CancelCommand() override;
    void RotateSelect(model::Point boxMin, model::Point boxMax, double cosine, double sine) override;
    void CmdExchangeKai(model::FloorIndex a, model::FloorIndex b) override;
    void CmdCopyKaiToKai(model::FloorIndex source, model::FloorIndex destination) override;
    void CmdAllMove(int16_t mode) override;
    void CmdKaiten() override;
    void CmdDispFit() override;
    void UndoPoint() override;
    void DrawZumen() override;
    void Beep() override;

  private:
    PlanWindow& w_;
    AngleDialogSource newAngleDialog_;
};

}  // namespace shell
