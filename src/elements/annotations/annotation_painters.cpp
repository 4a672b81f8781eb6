/*
 * Hands the dimension objects and line elements of a plan to the free drawing functions of the
 * same names, which the annotations:: qualifier reaches past the members that would otherwise hide
 * them.
 */
#include "elements/annotations/annotation_painters.h"

#include "elements/annotations/line_draw.h"
#include "elements/annotations/sunpou_draw.h"

namespace annotations {

void AnnotationPainters::DrawSunpou(planview::DrawContext& ctx, const model::Plan& plan,
                                    model::ElementIndex element) {
    annotations::DrawSunpou(ctx, plan, element, app_.env.EnvSunpouType);
}

void AnnotationPainters::DrawLineElement(planview::DrawContext& ctx, const model::Plan& plan,
                                         model::ElementIndex element) {
    annotations::DrawLineElement(ctx, plan, element);
}

}  // namespace annotations
