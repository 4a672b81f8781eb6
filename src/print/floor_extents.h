#pragma once
// The extents of each floor's drawing and the floors that hold one, which place and size plan
// figures; the perspective and interior views build the 3-D model only when some floor holds one.
#include "model/plan.h"
#include "planview/plan_painters.h"
#include "sheet/engine/sheet_figure_frames.h"

namespace print {

// Sets FigHeimenScale10 to 1000 and recomputes FloorExtents and FloorMask: floor 1 measures its
// rooms, fittings, walls and the exterior, floors 2 and 3 their rooms, fittings and walls, by what
// the drawing covers (planview::GetZumenRangeFull). A floor with nothing keeps the empty box.
void CalcZumenExtents(const model::Plan& plan, planview::PlanPainters& painters,
                      sheet::FigureSettings& figures);

}  // namespace print
