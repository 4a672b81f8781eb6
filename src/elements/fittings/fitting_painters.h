#pragma once
// The fittings' layer of the program's plan painters: the fitting symbols.
#include "elements/fittings/symbol_frame.h"
#include "planview/painter_layer.h"

namespace fittings {

class FittingPainters final : public planview::PainterLayer {
  public:
    // others must outlive this; wall gives the point list its wall thickness, setting and pairs.
    explicit FittingPainters(planview::PlanPainters& others, WallSettings wall = {})
        : PainterLayer(others), wall_(wall) {}

    const WallSettings& Wall() const { return wall_; }

    void DrawTateguSymbol(planview::DrawContext& ctx, const planview::TateguSymbol& symbol,
                          platform::Color colour) override;
    std::vector<model::Point> MakeTateguSymbolPoints(const model::Plan& plan,
                                                     const planview::TateguSymbol& symbol) override;

  private:
    WallSettings wall_;
};

}  // namespace fittings
