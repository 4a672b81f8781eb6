#pragma once
// The fittings' part of the program's plan painters: the fitting symbols drawn here, every other
// member handed on to the painters of the other subsystems.
#include "elements/fittings/symbol_frame.h"
#include "planview/plan_painters.h"

namespace fittings {

class FittingPainters final : public planview::PlanPainters {
  public:
    // others must outlive this; wall gives the point list its wall thickness, setting and pairs.
    explicit FittingPainters(planview::PlanPainters& others, WallSettings wall = {})
        : others_(others), wall_(wall) {}

    void SetWallSettings(const WallSettings& wall) { wall_ = wall; }
    const WallSettings& Wall() const { return wall_; }

    void DrawTateguSymbol(planview::DrawContext& ctx, const planview::TateguSymbol& symbol,
                          platform::Color colour) override;
    std::vector<model::Point> MakeTateguSymbolPoints(const model::Plan& plan,
                                                     const planview::TateguSymbol& symbol) override;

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
    WallSettings wall_;
};

}  // namespace fittings
