#pragma once
// The walls' layer of the program's plan painters (column symbols, wall-thickness bands) and of its
// redraw passes (the columns of a floor, joints, openings); every other member goes to the layer below.
#include "elements/walls/walls_run.h"
#include "planview/painter_layer.h"
#include "planview/redraw_layer.h"

namespace walls {

class WallPainters final : public planview::PainterLayer {
  public:
    WallPainters(planview::PlanPainters& others, const WallsRun& run) : PainterLayer(others), run_(run) {}

    void DrawHasiraSymbol(planview::DrawContext& ctx, int16_t type, model::Point p, model::Point q,
                          platform::Color colour, int16_t flag) override;
    void DrawKabeatuLine(planview::DrawContext& ctx, model::Point p, model::Point q, int16_t thickness,
                         platform::Color colour) override;

  private:
    const WallsRun& run_;
};

class WallRedraw final : public planview::RedrawLayer {
  public:
    WallRedraw(planview::RedrawServices& others, WallsRun& run) : RedrawLayer(others), run_(run) {}

    void DrawHasiraOfKai(planview::DrawContext& ctx, const model::Plan& plan, model::FloorIndex floor,
                         int16_t flag) override;
    void MakeKabeatuJoints(planview::DrawContext& ctx, const model::Plan& plan,
                           model::FloorIndex floor) override;
    void DrawKabeatuJoints(planview::DrawContext& ctx, const model::Plan& plan, int16_t mode) override;
    void DrawKabeatuOpenings(planview::DrawContext& ctx, const model::Plan& plan,
                             model::FloorIndex floor) override;

  private:
    WallsRun& run_;
};

}  // namespace walls
