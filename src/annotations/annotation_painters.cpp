#include "annotations/annotation_painters.h"

#include "annotations/sunpou_draw.h"

namespace annotations {

void AnnotationPainters::DrawSunpou(planview::DrawContext& ctx, const model::Plan& plan,
                                    model::ElementIndex element) {
    annotations::DrawSunpou(ctx, plan, element, app_.env.EnvSunpouType);
}

}  // namespace annotations
