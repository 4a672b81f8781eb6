#pragma once
// The Display menu: the view commands, the floor items, and the display switches of dimensions,
// fitting labels and the underlay picture. The first two are kept per user as "-1" or "0".
#include "editor/services/underlay_window.h"
#include "shell/plan_window.h"

namespace shell {

// What a finished underlay edit does in the window: the underlay shown, its Display menu item checked,
// and the exterior ribbon pressed.
class PlanUnderlayDisplay final : public editor::UnderlayDisplay {
  public:
    explicit PlanUnderlayDisplay(PlanWindow& w) : w_(w) {}
    void ShowUnderlay() override;
    void PressExteriorRibbon() override;

  private:
    PlanWindow& w_;
};

// The zoom items by the zoom, the floor items and the two switches by their state.
void mnuDisp_Click(PlanWindow& w);

void mnuDispSunpou_Click(PlanWindow& w);
void mnuTateguKosyou_Click(PlanWindow& w);
void mnuDisp_Shitae_Click(PlanWindow& w);
// Switches the area-zoom button over and dispatches it.
void mnuDispAreaZooom_Click(PlanWindow& w);
void mnuRedraw_Click(PlanWindow& w);

// The two stored switches as the window reads them when it loads.
void ReadDisplaySwitches(PlanWindow& w);

}  // namespace shell
