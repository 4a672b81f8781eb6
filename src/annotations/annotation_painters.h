/*
 * Wraps one set of plan painters in another: the object holds a reference to the inner set and
 * forwards calls to it with their arguments unchanged, while dimension elements are drawn here
 * with a setting taken from the app. Callers see a single PlanPainters, so a further layer can
 * wrap this one in the same way.
 */
#pragma once
// The annotations' layer of the program's plan painters: dimension objects. Every other member goes
// to the layer below.
#include "model/app.h"
#include "planview/plan_painters.h"

namespace annotations {

class AnnotationPainters final : public planview::PlanPainters {
  public:
    // Keeps references to both arguments and copies neither, so the inner painters and the app
    // must outlive this object. The inner set is whatever the registration in
    // annotations_plugin.cpp is handed.
    AnnotationPainters(planview::PlanPainters& others, const model::App& app) : others_(others), app_(app) {}

    // Does not call others_, so this drawing replaces that of the inner layer instead of adding to
    // it.
    void DrawSunpou(planview::DrawContext& ctx, const model::Plan& plan,
                    model::ElementIndex element) override;

    void DrawTateguSymbol(planview::DrawContext& ctx, const planview::TateguSymbol& symbol,
                          platform::Color colour) override {
        others_.DrawTateguSymbol(ctx, symbol, colour);
    }
    // The points come from the same inner layer that draws the symbol. Overriding one of the two
    // here without the other could make them disagree.
    std::vector<model::Point> MakeTateguSymbolPoints(const model::Plan& plan,
                                                     const planview::TateguSymbol& symbol) override {
        return others_.MakeTateguSymbolPoints(plan, symbol);
    }
    void DrawDouma(planview::DrawContext& ctx, model::Point p, model::Point q,
                   const model::DoumaRecord& record, platform::Color colour) override {
        others_.DrawDouma(ctx, p, q, record, colour);
    }
    void DrawEntotu(planview::DrawContext& ctx, model::Point p, model::Point q,
                    const model::EntotuRecord& record, platform::Color colour) override {
        others_.DrawEntotu(ctx, p, q, record, colour);
    }
    void DrawRoofWind(planview::DrawContext& ctx, model::Point p, model::Point q,
                      const model::RoofWindowRecord& record, platform::Color colour) override {
        others_.DrawRoofWind(ctx, p, q, record, colour);
    }
    void DrawKaidanElement(planview::DrawContext& ctx, const model::Plan& plan, model::ElementIndex element,
                           platform::Color colour) override {
        others_.DrawKaidanElement(ctx, plan, element, colour);
    }
    void DrawLineElement(planview::DrawContext& ctx, const model::Plan& plan,
                         model::ElementIndex element) override {
        others_.DrawLineElement(ctx, plan, element);
    }
    void DrawHasiraSymbol(planview::DrawContext& ctx, int16_t type, model::Point p, model::Point q,
                          platform::Color colour, int16_t flag) override {
        others_.DrawHasiraSymbol(ctx, type, p, q, colour, flag);
    }
    void DrawKabeatuLine(planview::DrawContext& ctx, model::Point p, model::Point q, int16_t thickness,
                         platform::Color colour) override {
        others_.DrawKabeatuLine(ctx, p, q, thickness, colour);
    }
    void DrawBihin(planview::DrawContext& ctx, const model::Plan& plan, int16_t code, model::Point p,
                   model::Point q, platform::Color colour, model::BihinPlacedSize size) override {
        others_.DrawBihin(ctx, plan, code, p, q, colour, size);
    }
    void DrawGaikouPart(planview::DrawContext& ctx, const model::Plan& plan, model::Point p, model::Point q,
                        const model::GaikouPartRecord& record, platform::Color colour) override {
        others_.DrawGaikouPart(ctx, plan, p, q, record, colour);
    }
    // Must pass the placed size on just as DrawBihin does, since the inner layer learns it only
    // from this argument.
    std::array<model::Point, 4> MakeBihinOutline(const model::Plan& plan, int16_t code, model::Point p,
                                                 model::Point q, model::BihinPlacedSize size) override {
        return others_.MakeBihinOutline(plan, code, p, q, size);
    }

  private:
    planview::PlanPainters& others_;
    // Read at draw time, not copied at construction, so a changed dimension type shows at the next
    // draw.
    const model::App& app_;
};

}  // namespace annotations
