#pragma once
// The stairs' layer of the program's plan painters: stairs elements drawn along their walking line;
// every other member goes to the layer below.
#include "planview/painter_layer.h"

namespace stairs {

class StairsPainters final : public planview::PainterLayer {
  public:
    // noArrow: the environment setting that hides the walking line and its arrow.
    StairsPainters(planview::PlanPainters& others, bool noArrow) : PainterLayer(others), noArrow_(noArrow) {}

    void DrawKaidanElement(planview::DrawContext& ctx, const model::Plan& plan, model::ElementIndex element,
                           platform::Color colour) override;

  private:
    bool noArrow_;
};

}  // namespace stairs
