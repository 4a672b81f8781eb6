#pragma once
// The stairs' layer of the program's plan painters: stairs elements drawn along their walking line;
// every other member goes to the layer below.
#include "planview/plan_painters.h"

namespace stairs {

class StairsPainters final : public planview::PlanPainters {
  public:
    // noArrow: the environment setting that hides the walking line and its arrow.
    StairsPainters(planview::PlanPainters& others, bool noArrow) : others_(others), noArrow_(noArrow) {}

    void DrawKaidanElement(planview::DrawContext& ctx, const model::Plan& plan, model::ElementIndex element,
                           platform::Color colour) override;

    void DrawTateguSymbol(planview::DrawContext& ctx, const planview::TateguSymbol& symbol,
                          platform::Color colour) override {
        others_.DrawTateguSymbol(ctx, symbol, colour);
    }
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
    void DrawHasiraSymbol(planview::DrawContext& ctx, int16_t type, model::Point p, model::Point q,
                          platform::Color colour, int16_t flag) override {
        others_.DrawHasiraSymbol(ctx, type, p, q, colour, flag);
    }
    void DrawKabeatuLine(planview::DrawContext& ctx, model::Point p, model::Point q, int16_t thickness,
                         platform::Color colour) override {
        others_.DrawKabeatuLine(ctx, p, q, thickness, colour);
    }
    void DrawLineElement(planview::DrawContext& ctx, const model::Plan& plan,
                         model::ElementIndex element) override {
        others_.DrawLineElement(ctx, plan, element);
    }
    void DrawSunpou(planview::DrawContext& ctx, const model::Plan& plan,
                    model::ElementIndex element) override {
        others_.DrawSunpou(ctx, plan, element);
    }
    void DrawBihin(planview::DrawContext& ctx, const model::Plan& plan, int16_t code, model::Point p,
                   model::Point q, platform::Color colour, model::BihinPlacedSize size) override {
        others_.DrawBihin(ctx, plan, code, p, q, colour, size);
    }
    void DrawGaikouPart(planview::DrawContext& ctx, const model::Plan& plan, model::Point p, model::Point q,
                        const model::GaikouPartRecord& record, platform::Color colour) override {
        others_.DrawGaikouPart(ctx, plan, p, q, record, colour);
    }
    std::array<model::Point, 4> MakeBihinOutline(const model::Plan& plan, int16_t code, model::Point p,
                                                 model::Point q, model::BihinPlacedSize size) override {
        return others_.MakeBihinOutline(plan, code, p, q, size);
    }

  private:
    planview::PlanPainters& others_;
    bool noArrow_;
};

}  // namespace stairs
