/*
 * Draws the automatic dimension chains by handing each pass to a free function, together with a
 * look gathered from the settings and the plan.
 */
#include "annotations/annotation_redraw.h"

#include "annotations/auto_sunpou.h"

namespace annotations {
namespace {

// Gathered afresh for each pass, so a changed setting or grid module shows at the next redraw.
SunpouLook LookOf(const model::App& app, const model::Plan& plan) {
    return {app.env.EnvSunpouType, app.env.EnvSunpouNoVal, plan.grid.GridModule};
}

}  // namespace

void AnnotationRedraw::DrawOuterSunpou(planview::DrawContext& ctx, const model::Plan& plan, int16_t floor) {
    annotations::DrawOuterSunpou(ctx, plan, floor, LookOf(app_, plan));
}

void AnnotationRedraw::DrawHojyoSunpou(planview::DrawContext& ctx, const model::Plan& plan, int16_t floor) {
    annotations::DrawHojyoSunpou(ctx, plan, floor, LookOf(app_, plan));
}

}  // namespace annotations
