/*
 * Draws a stairs element through the free function of the same name, adding the arrow setting
 * stored at construction.
 */
#include "elements/stairs/stairs_painters.h"

#include "elements/stairs/kaidan_draw.h"

namespace stairs {

void StairsPainters::DrawKaidanElement(planview::DrawContext& ctx, const model::Plan& plan,
                                       model::ElementIndex element, platform::Color colour) {
    stairs::DrawKaidanElement(ctx, plan, element, colour, noArrow_);
}

}  // namespace stairs
