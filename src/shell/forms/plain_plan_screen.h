#pragma once
// A plain plan on screen for the plan window until the canvas area with its layer programmes, scroll
// bars and snap-step buttons takes its place: the current floor's rooms, fittings and walls on white,
// a fit to what the floor holds, zooming by a factor of two and the snap-step buttons of the current
// grid type.
#include "model/plan.h"
#include "planview/plan_painters.h"
#include "shell/editor_run.h"
#include "shell/forms/zumen_form.h"
#include "shell/plan_screen.h"

namespace shell {

class PlainPlanScreen final : public PlanScreen {
  public:
    PlainPlanScreen(ZumenForm& zumen, EditorRun& run);

    void DrawZumen() override;
    double ZoomX() const override { return run_.ZoomX; }
    void CmdDispFit() override;
    void CmdZoomIn() override;
    void CmdZoomOut() override;
    void BeginAreaZoom() override {}
    void TermAreaZoom() override {}
    void Label1_Click() override {}
    void InitGridButton() override;
    void SelectSnapButton(int16_t n) override;
    void NextSnapButton() override;

  private:
    void SetZoom(double zoom);
    int16_t CurKai() const;

    ZumenForm& zumen_;
    EditorRun& run_;
    planview::NoPainters painters_;
    // The plan point at the centre of the canvas.
    double centreX_ = 0;
    double centreY_ = 0;
};

}  // namespace shell
