/*
 * Passes each drawing and outline call on, with its arguments unchanged, to the painters given at
 * construction. A call made on a stack of layers goes down until it meets a layer that overrides
 * the member, or the painters at the bottom. The stack is therefore built from the bottom up. A
 * layer that overrides DrawTateguSymbol or DrawBihin should look at the matching outline member
 * too, because the plan's extents are measured from the outlines and not from the drawing.
 */
#pragma once
// A subsystem's layer of the program's plan painters: every member handed to the painters registered
// before it, so that a layer overrides only the members it draws.
#include "planview/plan_painters.h"

namespace planview {

// A pure member added to PlanPainters needs a forwarder here as well; without it, each layer that
// does not define the member itself becomes abstract and cannot be built.
class PainterLayer : public PlanPainters {
  public:
    // below must outlive the layer.
    explicit PainterLayer(PlanPainters& below) : below_(below) {}

    void DrawTateguSymbol(DrawContext& ctx, const TateguSymbol& symbol, platform::Color colour) override {
        below_.DrawTateguSymbol(ctx, symbol, colour);
    }
    // Answers for the extents what DrawTateguSymbol answers for the drawing; overriding just one
    // of the two lets the measured box and the drawn symbol drift apart.
    std::vector<model::Point> MakeTateguSymbolPoints(const model::Plan& plan,
                                                     const TateguSymbol& symbol) override {
        return below_.MakeTateguSymbolPoints(plan, symbol);
    }
    void DrawDouma(DrawContext& ctx, model::Point p, model::Point q, const model::DoumaRecord& record,
                   platform::Color colour) override {
        below_.DrawDouma(ctx, p, q, record, colour);
    }
    void DrawEntotu(DrawContext& ctx, model::Point p, model::Point q, const model::EntotuRecord& record,
                    platform::Color colour) override {
        below_.DrawEntotu(ctx, p, q, record, colour);
    }
    void DrawRoofWind(DrawContext& ctx, model::Point p, model::Point q, const model::RoofWindowRecord& record,
                      platform::Color colour) override {
        below_.DrawRoofWind(ctx, p, q, record, colour);
    }
    void DrawKaidanElement(DrawContext& ctx, const model::Plan& plan, model::ElementIndex element,
                           platform::Color colour) override {
        below_.DrawKaidanElement(ctx, plan, element, colour);
    }
    void DrawHasiraSymbol(DrawContext& ctx, int16_t type, model::Point p, model::Point q,
                          platform::Color colour, int16_t flag) override {
        below_.DrawHasiraSymbol(ctx, type, p, q, colour, flag);
    }
    void DrawKabeatuLine(DrawContext& ctx, model::Point p, model::Point q, int16_t thickness,
                         platform::Color colour) override {
        below_.DrawKabeatuLine(ctx, p, q, thickness, colour);
    }
    void DrawLineElement(DrawContext& ctx, const model::Plan& plan, model::ElementIndex element) override {
        below_.DrawLineElement(ctx, plan, element);
    }
    void DrawSunpou(DrawContext& ctx, const model::Plan& plan, model::ElementIndex element) override {
        below_.DrawSunpou(ctx, plan, element);
    }
    void DrawBihin(DrawContext& ctx, const model::Plan& plan, int16_t code, model::Point p, model::Point q,
                   platform::Color colour, model::BihinPlacedSize size) override {
        below_.DrawBihin(ctx, plan, code, p, q, colour, size);
    }
    void DrawGaikouPart(DrawContext& ctx, const model::Plan& plan, model::Point p, model::Point q,
                        const model::GaikouPartRecord& record, platform::Color colour) override {
        below_.DrawGaikouPart(ctx, plan, p, q, record, colour);
    }
    std::array<model::Point, 4> MakeBihinOutline(const model::Plan& plan, int16_t code, model::Point p,
                                                 model::Point q, model::BihinPlacedSize size) override {
        return below_.MakeBihinOutline(plan, code, p, q, size);
    }

  private:
    // Not owned. It is private, so an override that wants the lower drawing as well calls
    // PainterLayer's own version of the member. Calls go downwards only: when a lower painter
    // calls one of its own members, it does not reach an override in a layer above.
    PlanPainters& below_;
};

}  // namespace planview
