#pragma once
// The redraw of the plan canvas for the current floor: the gate, the canvas set-up, the background
// (colour, underlay, grid), the frame of the drawable area with the grey bands beyond it and the
// origin cross, then one of three layer programmes. What the redraw draws of the subsystems above the
// plan view (columns, thick walls, auxiliary lines, automatic dimensions) it asks of RedrawServices.
#include <cstdint>

#include "model/env_settings.h"
#include "model/plan.h"
#include "planview/plan_screen.h"

namespace planview {

// Roof view: the roof input over the faint rooms. Reference view: the floor faint as the background of
// an editing task, its structure at full strength. Plan view: the floor below faint, this floor whole.
enum class LayerProgramme : int8_t { Roof, Reference, Plan };

// What the redraw needs to know of the editor and the window's display switches.
struct RedrawRequest {
    LayerProgramme programme = LayerProgramme::Plan;
    model::FloorIndex floor = model::kFloor1;
    bool GridDispOn = true;        // background, underlay and grid; else plain white
    bool ShitaeDispOn = false;     // the underlay is shown
    bool HojyoSnapOn = false;      // auxiliary lines shown (and no grid)
    bool gDispSunpouFlag = false;  // automatic dimensions
    bool DebugMode = false;
    // The exterior-area inputs: the site-plan underlay and the exterior layer in the reference view.
    bool ExteriorArea = false;
    // The wall-finish pick: its segments at full strength in the reference view.
    bool KabeAttr = false;
    // The auxiliary-line selection: the selected lines in red.
    bool HojyoSelect = false;
    // The exterior-part, exterior-select, compass and symbol inputs: the exterior layer at full
    // strength over the floor below.
    bool ExteriorParts = false;
};

// The drawing of the subsystems above the plan view that the redraw calls. Each draws on ctx.target in
// its current DrawStyle and ForeColor. The defaults draw nothing: what the plan shows until the
// subsystem is there.
class RedrawServices {
  public:
    virtual ~RedrawServices() = default;

    // Columns of the floor (and on floors 2 and 3 the through columns below, for flag 0).
    virtual void DrawHasiraOfKai(DrawContext& ctx, const model::Plan& plan, model::FloorIndex floor,
                                 int16_t flag);
    // The thick-wall display: the joint table of the floor, its fill and the openings at the fittings.
    virtual void MakeKabeatuJoints(DrawContext& ctx, const model::Plan& plan, model::FloorIndex floor);
    virtual void DrawKabeatuJoints(DrawContext& ctx, const model::Plan& plan, int16_t mode);
    virtual void DrawKabeatuOpenings(DrawContext& ctx, const model::Plan& plan, model::FloorIndex floor);
    // Auxiliary lines and the automatic dimension chains. A scale of 0 keeps the target's font;
    // otherwise the labels are scale / ZoomX * 10 points, so a print sizes them to its figure scale.
    virtual void DrawHojyoLines(DrawContext& ctx, const model::Plan& plan, model::FloorIndex floor,
                                double scale);
    virtual void DrawSelectedHojyo(DrawContext& ctx, const model::Plan& plan, model::FloorIndex floor);
    virtual void DrawOuterSunpou(DrawContext& ctx, const model::Plan& plan, model::FloorIndex floor);
    virtual void DrawHojyoSunpou(DrawContext& ctx, const model::Plan& plan, model::FloorIndex floor);
    // Widens the box by the auxiliary lines of the floor and those of every floor.
    virtual void GetHojyoExtents(const model::Plan& plan, model::FloorIndex floor, model::Point& min,
                                 model::Point& max);
};

// The services every screen starts with: each draws nothing.
RedrawServices& NoRedrawServices();

// Repaints the current floor. Returns false, with the canvas, its scale and gDxAPI untouched, while
// the gate is below 0; the caller then leaves out the overlays and control updates too.
bool DrawZumen(PlanScreen& screen, const model::Plan& plan, const model::EnvSettings& env,
               const RedrawRequest& request, RedrawServices& services);

// Millimetres per pixel of a 1:100 view on the screen: the unit of the fitting designations.
int32_t ScreenUnitZoom();

}  // namespace planview
