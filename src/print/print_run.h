#pragma once
// What printing keeps for the run, in the registry: the figure settings every plan and elevation
// drawing reads (scales, display switches, zoom, the floors' extents), whether the printer's
// unreachable printable area was already reported, and whether a floor drawing is under way.
#include <array>
#include <cstdint>

#include "sheet/engine/sheet_figure_frames.h"

namespace print {

// The box of a view image the page renderer drew, left and top 0; all 0 until one was drawn.
struct ViewImageRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

struct PrintRun {
    sheet::FigureSettings FigureSettings;
    // Set by a failed GetPrintableArea once it has warned, cleared by the next success: a run of
    // failures warns once.
    bool PrintableAreaWarned = false;
    // The floor drawing changes the draw mode and the white pass of the context it draws on, so it
    // must not be started again from a drawing it started.
    bool HeimenDrawing = false;
    // The four elevations and, last, the perspective.
    std::array<ViewImageRect, 5> ViewImageExtents{};
    // Each slot's bit of the plan's ViewImageValid, written by PrepareRitumenViews.
    std::array<int16_t, 5> ViewSlotBits{};
    // The four elevations' width and height in model millimetres, left and top 0.
    std::array<ViewImageRect, 4> ViewFigureExtents{};
    // Above 0 only while a page is drawn into a bitmap: elevations render magnified, uncached.
    float BitmapMagnify = 0;
};

}  // namespace print
