#pragma once
// The annotations' layer of the program's plan painters: dimension objects and line elements. Every
// other member goes to the layer below.
#include "model/app.h"
#include "planview/painter_layer.h"

namespace annotations {

class AnnotationPainters final : public planview::PainterLayer {
  public:
    AnnotationPainters(planview::PlanPainters& others, const model::App& app)
        : PainterLayer(others), app_(app) {}

    void DrawSunpou(planview::DrawContext& ctx, const model::Plan& plan,
                    model::ElementIndex element) override;
    void DrawLineElement(planview::DrawContext& ctx, const model::Plan& plan,
                         model::ElementIndex element) override;

  private:
    const model::App& app_;
};

}  // namespace annotations
