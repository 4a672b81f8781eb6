#pragma once
// The three layer programmes of the redraw: which layers are drawn, in which order, faint (DrawStyle
// dotted) or at full strength. Each element's look belongs to DrawElement and the passes it is called
// through.
#include "model/plan.h"
#include "planview/draw_context.h"
#include "planview/plan_redraw.h"

namespace planview {

struct ProgrammeDraw {
    DrawContext& ctx;
    const model::Plan& plan;
    const RedrawRequest& request;
    RedrawServices& services;
};

void DrawRoofView(ProgrammeDraw& d);
void DrawReferenceView(ProgrammeDraw& d);
void DrawPlanView(ProgrammeDraw& d);

}  // namespace planview
