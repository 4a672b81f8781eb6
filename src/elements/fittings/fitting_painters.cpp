/*
 * Forwards the painter layer's two fitting symbol calls to the free functions, adding the stored
 * wall settings for the point list.
 */
#include "elements/fittings/fitting_painters.h"

#include "elements/fittings/tategu_symbol.h"

namespace fittings {

void FittingPainters::DrawTateguSymbol(planview::DrawContext& ctx, const planview::TateguSymbol& symbol,
                                       platform::Color colour) {
    // The namespace is needed: unqualified, the name would find this member instead.
    fittings::DrawTateguSymbol(ctx, symbol, colour);
}

std::vector<model::Point> FittingPainters::MakeTateguSymbolPoints(const model::Plan&,
                                                                  const planview::TateguSymbol& symbol) {
    return fittings::MakeTateguSymbolPoints(wall_, symbol);
}

}  // namespace fittings
