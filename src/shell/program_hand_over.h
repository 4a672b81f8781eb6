#pragma once
// What the plan window lends a subsystem's command that hands the plan to another program (the lumber
// take-off): its redraw, its save, chain.dat for the launcher, and its close, which the key dispatch
// learns of through PlanWindow::windowClosed.
#include "editor/services/program_hand_over.h"
#include "shell/plan_window.h"

namespace shell {

class PlanProgramHandOver final : public editor::ProgramHandOver {
  public:
    explicit PlanProgramHandOver(PlanWindow& w) : w_(w) {}

    void Redraw() override;
    bool SavePlan() override;
    platform::Status WriteChainFile() override;
    void CloseWindow(editor::HandOverClose how) override;

  private:
    PlanWindow& w_;
};

}  // namespace shell
