#pragma once
// The program's live figures of sheet pages: the floor plan of the open plan drawn by DrawHeimen
// through the painters and floor passes the subsystems registered; the elevations rendered by the
// renderer the 3-D plug lent the registry (none: "no model"). Lent to the registry as the
// sheet::FigureSource.
#include <cstdint>

#include "model/app.h"
#include "model/plan.h"
#include "planview/draw_context.h"
#include "print/elevation_figures.h"
#include "print/print_run.h"
#include "sheet/engine/sheet_figure_frames.h"

namespace editor {
class Plugins;
}

namespace print {

// The display settings of an output drawing: the screen's settings of the run, with the figure
// switches of rooms and the fitting designations as the caller set them.
planview::DisplaySettings OutputDisplay(const model::EnvSettings& env,
                                        const planview::DisplaySettings& figure);

// The elevation extents of the plan's model, from the registry's renderer and pictures.
void CalcRitumenExtentsOf(editor::Plugins& plugins, model::Plan& plan, const model::App* app);

class PrintFigureSource final : public sheet::FigureSource {
  public:
    // The registry whose painters and passes draw, and the run state read.
    void Attach(editor::Plugins* plugins, PrintRun* run);
    // The open plan and the run's settings, lent by the plan window while it lives; without them
    // nothing is drawn.
    void Lend(model::Plan* plan, const model::App* app);
    model::Plan* LentPlan() const { return plan_; }
    const model::App* LentApp() const { return app_; }

    // Floor index 0-2 onto the target in its current scale; ratio as DrawHeimen's magnification.
    void DrawHeimenToCanvas(platform::Canvas& target, int16_t floor, float ratio) override;
    bool PrepareRitumenViews() override;
    void DrawRitumenToCanvas(platform::Canvas& target, int16_t side) override;

    // Floor fills, patterns, tatami and textures of output, and whether fitting designations show.
    planview::DisplaySettings figureDisplay;

  private:
    editor::Plugins* plugins_ = nullptr;
    ElevationRenderer* Renderer() const;
    PrintRun* run_ = nullptr;
    model::Plan* plan_ = nullptr;
    const model::App* app_ = nullptr;
};

}  // namespace print
