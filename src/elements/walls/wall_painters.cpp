/*
 * Passes the drawing calls of the painter and redraw interfaces on to the free functions that
 * draw. Where the display mode or the joints matter, run_ is added, so callers need not know the
 * walls' run state. DrawKabeatuJoints hands on no plan and works from run_, so MakeKabeatuJoints
 * has to come before it.
 */
#include "elements/walls/wall_painters.h"

#include "elements/walls/hasira_draw.h"
#include "elements/walls/kabeatu_draw.h"

namespace walls {

void WallPainters::DrawHasiraSymbol(planview::DrawContext& ctx, int16_t type, model::Point p, model::Point q,
                                    platform::Color colour, int16_t) {
    // The walls:: prefix is needed here and below: without it the name finds the member itself,
    // which hides the free function.
    walls::DrawHasiraSymbol(ctx, type, p, q, colour);
}

void WallPainters::DrawKabeatuLine(planview::DrawContext& ctx, model::Point p, model::Point q,
                                   int16_t thickness, platform::Color colour) {
    walls::DrawKabeatuLine(ctx, run_.KabeatuDispMode, p, q, thickness, colour);
}

void WallRedraw::DrawHasiraOfKai(planview::DrawContext& ctx, const model::Plan& plan, model::FloorIndex floor,
                                 int16_t flag) {
    walls::DrawHasiraOfKai(ctx, plan, floor, flag != 0);
}

void WallRedraw::MakeKabeatuJoints(planview::DrawContext& ctx, const model::Plan& plan,
                                   model::FloorIndex floor) {
    walls::MakeKabeatuJoints(run_, ctx, plan, floor);
}

// The redraw passes black; the joints take the colour it gives.
void WallRedraw::DrawKabeatuJoints(planview::DrawContext& ctx, const model::Plan&, int16_t colour) {
    walls::DrawKabeatuJoints(run_, ctx, static_cast<platform::Color>(colour));
}

void WallRedraw::DrawKabeatuOpenings(planview::DrawContext& ctx, const model::Plan& plan,
                                     model::FloorIndex floor) {
    walls::DrawKabeatuOpenings(run_, ctx, plan, floor);
}

}  // namespace walls
