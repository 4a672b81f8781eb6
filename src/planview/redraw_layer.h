/*
 * Chains redraw services: each pass goes on with its arguments unchanged to the object given at
 * construction, which may itself be another layer. A subclass overrides a pass to draw its own
 * part. It has to call this class's version as well if the layers below are still to draw, and the
 * place of that call decides which drawing lies on top.
 */
#pragma once
// A subsystem's layer of the program's redraw services: every pass handed to the layers registered
// before it, so that a layer overrides only the passes it draws.
#include "planview/plan_redraw.h"

namespace planview {

// A pass added to RedrawServices needs a forward here too; without one the call would end in the
// empty default and never reach the layers below.
class RedrawLayer : public RedrawServices {
  public:
    // below must outlive the layer.
    explicit RedrawLayer(RedrawServices& below) : below_(below) {}

    void DrawHasiraOfKai(DrawContext& ctx, const model::Plan& plan, model::FloorIndex floor,
                         int16_t flag) override {
        below_.DrawHasiraOfKai(ctx, plan, floor, flag);
    }
    void MakeKabeatuJoints(DrawContext& ctx, const model::Plan& plan, model::FloorIndex floor) override {
        below_.MakeKabeatuJoints(ctx, plan, floor);
    }
    void DrawKabeatuJoints(DrawContext& ctx, const model::Plan& plan, int16_t mode) override {
        below_.DrawKabeatuJoints(ctx, plan, mode);
    }
    void DrawKabeatuOpenings(DrawContext& ctx, const model::Plan& plan, model::FloorIndex floor) override {
        below_.DrawKabeatuOpenings(ctx, plan, floor);
    }
    void DrawHojyoLines(DrawContext& ctx, const model::Plan& plan, model::FloorIndex floor,
                        double scale) override {
        below_.DrawHojyoLines(ctx, plan, floor, scale);
    }
    void DrawSelectedHojyo(DrawContext& ctx, const model::Plan& plan, model::FloorIndex floor) override {
        below_.DrawSelectedHojyo(ctx, plan, floor);
    }
    void DrawOuterSunpou(DrawContext& ctx, const model::Plan& plan, model::FloorIndex floor) override {
        below_.DrawOuterSunpou(ctx, plan, floor);
    }
    void DrawHojyoSunpou(DrawContext& ctx, const model::Plan& plan, model::FloorIndex floor) override {
        below_.DrawHojyoSunpou(ctx, plan, floor);
    }
    void GetHojyoExtents(const model::Plan& plan, model::FloorIndex floor, model::Point& min,
                         model::Point& max) override {
        // Both corners travel by reference, so every layer can widen the same box.
        below_.GetHojyoExtents(plan, floor, min, max);
    }

  private:
    RedrawServices& below_;
};

}  // namespace planview
