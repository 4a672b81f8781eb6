#pragma once
// The annotations' layer of the program's redraw services: the automatic dimension chains. The other
// passes go to the layers registered before it.
#include "model/app.h"
#include "planview/plan_redraw.h"

namespace annotations {

class AnnotationRedraw final : public planview::RedrawServices {
  public:
    AnnotationRedraw(planview::RedrawServices& others, const model::App& app) : others_(others), app_(app) {}

    void DrawOuterSunpou(planview::DrawContext& ctx, const model::Plan& plan, int16_t floor) override;
    void DrawHojyoSunpou(planview::DrawContext& ctx, const model::Plan& plan, int16_t floor) override;

    void DrawHasiraOfKai(planview::DrawContext& ctx, const model::Plan& plan, int16_t floor,
                         int16_t flag) override {
        others_.DrawHasiraOfKai(ctx, plan, floor, flag);
    }
    void MakeKabeatuJoints(planview::DrawContext& ctx, const model::Plan& plan, int16_t floor) override {
        others_.MakeKabeatuJoints(ctx, plan, floor);
    }
    void DrawKabeatuJoints(planview::DrawContext& ctx, const model::Plan& plan, int16_t mode) override {
        others_.DrawKabeatuJoints(ctx, plan, mode);
    }
    void DrawKabeatuOpenings(planview::DrawContext& ctx, const model::Plan& plan, int16_t floor) override {
        others_.DrawKabeatuOpenings(ctx, plan, floor);
    }
    void DrawHojyoLines(planview::DrawContext& ctx, const model::Plan& plan, int16_t floor,
                        int16_t fontSize) override {
        others_.DrawHojyoLines(ctx, plan, floor, fontSize);
    }
    void DrawSelectedHojyo(planview::DrawContext& ctx, const model::Plan& plan, int16_t floor) override {
        others_.DrawSelectedHojyo(ctx, plan, floor);
    }
    void GetHojyoExtents(const model::Plan& plan, int16_t floor, model::Point& min,
                         model::Point& max) override {
        others_.GetHojyoExtents(plan, floor, min, max);
    }

  private:
    planview::RedrawServices& others_;
    const model::App& app_;
};

}  // namespace annotations
