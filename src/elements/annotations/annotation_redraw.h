#pragma once
// The annotations' layer of the program's redraw services: the automatic dimension chains and the
// auxiliary lines. The other passes go to the layers registered before it.
#include "model/app.h"
#include "planview/redraw_layer.h"

namespace annotations {

class AnnotationRedraw final : public planview::RedrawLayer {
  public:
    AnnotationRedraw(planview::RedrawServices& others, const model::App& app)
        : RedrawLayer(others), app_(app) {}

    void DrawOuterSunpou(planview::DrawContext& ctx, const model::Plan& plan,
                         model::FloorIndex floor) override;
    void DrawHojyoSunpou(planview::DrawContext& ctx, const model::Plan& plan,
                         model::FloorIndex floor) override;
    void DrawHojyoLines(planview::DrawContext& ctx, const model::Plan& plan, model::FloorIndex floor,
                        double scale) override;
    void DrawSelectedHojyo(planview::DrawContext& ctx, const model::Plan& plan,
                           model::FloorIndex floor) override;
    void GetHojyoExtents(const model::Plan& plan, model::FloorIndex floor, model::Point& min,
                         model::Point& max) override;

  private:
    const model::App& app_;
};

}  // namespace annotations
