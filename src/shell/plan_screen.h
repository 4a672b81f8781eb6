#pragma once
// What the plan window asks of the plan on screen: the redraw of the current floor, the scale and
// the view commands, and the snap-step buttons of the strip. The canvas area implements it; the plan
// window's widgets hand these calls on to it and know nothing of how the plan is drawn.
#include <cstdint>

namespace shell {

class PlanScreen {
  public:
    virtual ~PlanScreen() = default;

    // The full redraw of the current floor onto the canvas.
    virtual void DrawZumen() = 0;
    // Plan millimetres per canvas pixel.
    virtual double ZoomX() const = 0;
    virtual void CmdDispFit() = 0;
    virtual void CmdZoomIn() = 0;
    virtual void CmdZoomOut() = 0;
    virtual void BeginAreaZoom() = 0;
    virtual void TermAreaZoom() = 0;
    // The click of the snap-step label: the grid table dialog.
    virtual void Label1_Click() = 0;
    // Builds the snap-step buttons of the current grid type.
    virtual void InitGridButton() = 0;
    // Presses the first visible snap-step button captioned with n.
    virtual void SelectSnapButton(int16_t n) = 0;
    // Presses the next visible snap-step button.
    virtual void NextSnapButton() = 0;
};

}  // namespace shell
