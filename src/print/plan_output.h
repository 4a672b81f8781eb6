#pragma once
// The floor plan of one floor for output, onto a target the caller has scaled to plan millimetres:
// the printer, a picture or a metafile. The layers and kinds are drawn in a fixed order, later ones on
// top, each step on its own: a step that fails with a run-time error is logged and the next one runs.
#include <cstdint>

#include "model/plan.h"
#include "planview/draw_context.h"
#include "planview/plan_redraw.h"
#include "print/print_run.h"

namespace print {

// What the drawing reads besides its context: the plan, the floor passes of the subsystems, and the
// run's figure settings (scale, display switches) with its re-entry flag.
struct HeimenInputs {
    const model::Plan& plan;
    planview::RedrawServices& services;
    PrintRun& run;
};

// Floor index 0, 1 or 2 (any other value draws floor 3). magnification: paper twips per twip of the
// target, 1 on the printer; a value of 0 or less, or not finite, draws nothing. The context's ZoomX
// and ZoomY are the target's plan millimetres per pixel. The draw mode is Output and the white pass
// off while the steps run; both are as before on every way out. Entering again while it runs is a
// program fault.
void DrawHeimen(planview::DrawContext& ctx, const HeimenInputs& in, int16_t floorIndex, float magnification);

// The label scale of the figure: ZoomX per 1:100 figure scale, divided by the magnification on any
// target but the printer; the auxiliary-line labels are drawn from it.
double HeimenLabelScale(const planview::DrawContext& ctx, int32_t figHeimenScale10, float magnification);

}  // namespace print
