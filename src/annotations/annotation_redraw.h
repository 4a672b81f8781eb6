#pragma once
// The annotations' layer of the program's redraw services: the automatic dimension chains. The other
// passes go to the layers registered before it.
#include "model/app.h"
#include "planview/redraw_layer.h"

namespace annotations {

class AnnotationRedraw final : public planview::RedrawLayer {
  public:
    AnnotationRedraw(planview::RedrawServices& others, const model::App& app)
        : RedrawLayer(others), app_(app) {}

    void DrawOuterSunpou(planview::DrawContext& ctx, const model::Plan& plan, int16_t floor) override;
    void DrawHojyoSunpou(planview::DrawContext& ctx, const model::Plan& plan, int16_t floor) override;

  private:
    const model::App& app_;
};

}  // namespace annotations
