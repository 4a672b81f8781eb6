#pragma once
// The two symbol routines of every fitting: drawn on the context's canvas, or as plan points for the
// extent of the plan.
#include <optional>
#include <vector>

#include "elements/fittings/symbol_frame.h"
#include "planview/plan_painters.h"

namespace fittings {

// The scale, pen width and frame of a drawing call on the context's canvas; none when it draws
// nothing (coinciding ends, a scale of 0 or less, a picture box of 4 pixels or less).
struct DrawingSetup {
    SymbolSetup setup;
    int32_t penWidth = 1;
};
std::optional<DrawingSetup> SetupForDrawing(const planview::DrawContext& ctx,
                                            const planview::TateguSymbol& symbol);

void DrawTateguSymbol(planview::DrawContext& ctx, const planview::TateguSymbol& symbol,
                      platform::Color colour);

// The symbol's points in plan millimetres; empty when it has none.
std::vector<model::Point> MakeTateguSymbolPoints(const WallSettings& wall,
                                                 const planview::TateguSymbol& symbol);

}  // namespace fittings
