/*
 * Answers the dimension-chain and auxiliary-line passes of a plan redraw by handing each to a free
 * function, keeping no state between calls. The two chain passes take their look from LookOf,
 * which joins the app's settings with the plan's own grid module. The other passes read the plan
 * alone.
 */
#include "elements/annotations/annotation_redraw.h"

#include "elements/annotations/auto_sunpou.h"
#include "elements/annotations/hojyo_draw.h"
#include "model/records/hojyo_line_ops.h"

namespace annotations {
namespace {

// Built afresh for each pass, so a changed setting or grid module counts from the next redraw. The
// braces fill SunpouLook by position, so the order here must follow its members.
SunpouLook LookOf(const model::App& app, const model::Plan& plan) {
    return {app.env.EnvSunpouType, app.env.EnvSunpouNoVal, plan.grid.GridModule};
}

}  // namespace

void AnnotationRedraw::DrawOuterSunpou(planview::DrawContext& ctx, const model::Plan& plan,
                                       model::FloorIndex floor) {
    annotations::DrawOuterSunpou(ctx, plan, floor, LookOf(app_, plan));
}

void AnnotationRedraw::DrawHojyoSunpou(planview::DrawContext& ctx, const model::Plan& plan,
                                       model::FloorIndex floor) {
    annotations::DrawHojyoSunpou(ctx, plan, floor, LookOf(app_, plan));
}

void AnnotationRedraw::DrawHojyoLines(planview::DrawContext& ctx, const model::Plan& plan,
                                      model::FloorIndex floor, double scale) {
    annotations::DrawHojyoLines(ctx, plan, floor, scale);
}

void AnnotationRedraw::DrawSelectedHojyo(planview::DrawContext& ctx, const model::Plan& plan,
                                         model::FloorIndex floor) {
    annotations::DrawSelectedHojyo(ctx, plan, floor);
}

void AnnotationRedraw::GetHojyoExtents(const model::Plan& plan, model::FloorIndex floor, model::Point& min,
                                       model::Point& max) {
    model::GetHojyoExtents(plan.hojyo, floor, min, max);
}

}  // namespace annotations
