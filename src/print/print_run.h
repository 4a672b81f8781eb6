#pragma once
// What printing keeps for the run, in the registry: the figure settings every plan and elevation
// drawing reads (scales, display switches, zoom, the floors' extents), whether the printer's
// unreachable printable area was already reported, and whether a floor drawing is under way.
#include "sheet/engine/sheet_figure_frames.h"

namespace print {

struct PrintRun {
    sheet::FigureSettings FigureSettings;
    // Set by a failed GetPrintableArea once it has warned, cleared by the next success: a run of
    // failures warns once.
    bool PrintableAreaWarned = false;
    // The floor drawing changes the draw mode and the white pass of the context it draws on, so it
    // must not be started again from a drawing it started.
    bool HeimenDrawing = false;
};

}  // namespace print
