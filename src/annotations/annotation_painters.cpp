/*
 * Draws dimension elements through the free function of this namespace, adding the dimension type
 * from the app's settings.
 */
#include "annotations/annotation_painters.h"

#include "annotations/line_draw.h"
#include "annotations/sunpou_draw.h"

namespace annotations {

void AnnotationPainters::DrawSunpou(planview::DrawContext& ctx, const model::Plan& plan,
                                    model::ElementIndex element) {
    // The qualified name is needed: a bare DrawSunpou here would find the member, not the free
    // function.
    annotations::DrawSunpou(ctx, plan, element, app_.env.EnvSunpouType);
}

void AnnotationPainters::DrawLineElement(planview::DrawContext& ctx, const model::Plan& plan,
                                         model::ElementIndex element) {
    annotations::DrawLineElement(ctx, plan, element);
}

}  // namespace annotations
