#pragma once
// The walls' layer of the program's plan painters (column symbols, wall-thickness bands) and of its
// redraw passes (the columns of a floor, joints, openings); every other member goes to the layer below.
#include "elements/walls/walls_run.h"
#include "planview/plan_painters.h"
#include "planview/plan_redraw.h"

namespace walls {

class WallPainters final : public planview::PlanPainters {
  public:
    WallPainters(planview::PlanPainters& others, const WallsRun& run) : others_(others), run_(run) {}

    void DrawHasiraSymbol(planview::DrawContext& ctx, int16_t type, model::Point p, model::Point q,
                          platform::Color colour, int16_t flag) override;
    void DrawKabeatuLine(planview::DrawContext& ctx, model::Point p, model::Point q, int16_t thickness,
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
    void DrawKaidanElement(planview::DrawContext& ctx, const model::Plan& plan, model::ElementIndex element,
                           platform::Color colour) override {
        others_.DrawKaidanElement(ctx, plan, element, colour);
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
    const WallsRun& run_;
};

class WallRedraw final : public planview::RedrawServices {
  public:
    WallRedraw(planview::RedrawServices& others, WallsRun& run) : others_(others), run_(run) {}

    void DrawHasiraOfKai(planview::DrawContext& ctx, const model::Plan& plan, int16_t floor,
                         int16_t flag) override;
    void MakeKabeatuJoints(planview::DrawContext& ctx, const model::Plan& plan, int16_t floor) override;
    void DrawKabeatuJoints(planview::DrawContext& ctx, const model::Plan& plan, int16_t mode) override;
    void DrawKabeatuOpenings(planview::DrawContext& ctx, const model::Plan& plan, int16_t floor) override;

    void DrawHojyoLines(planview::DrawContext& ctx, const model::Plan& plan, int16_t floor,
                        int16_t fontSize) override {
        others_.DrawHojyoLines(ctx, plan, floor, fontSize);
    }
    void DrawSelectedHojyo(planview::DrawContext& ctx, const model::Plan& plan, int16_t floor) override {
        others_.DrawSelectedHojyo(ctx, plan, floor);
    }
    void DrawOuterSunpou(planview::DrawContext& ctx, const model::Plan& plan, int16_t floor) override {
        others_.DrawOuterSunpou(ctx, plan, floor);
    }
    void DrawHojyoSunpou(planview::DrawContext& ctx, const model::Plan& plan, int16_t floor) override {
        others_.DrawHojyoSunpou(ctx, plan, floor);
    }
    void GetHojyoExtents(const model::Plan& plan, int16_t floor, model::Point& min,
                         model::Point& max) override {
        others_.GetHojyoExtents(plan, floor, min, max);
    }

  private:
    planview::RedrawServices& others_;
    WallsRun& run_;
};

}  // namespace walls
