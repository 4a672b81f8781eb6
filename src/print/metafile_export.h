#pragma once
// The floor plan of one floor as an enhanced-metafile file: the figure settings are set from the
// export's options for the drawing and put back afterwards, the scale is chosen from the typed size
// (or the fixed 8 millimetres per pixel), and the floor is recorded against a hidden work picture.
// The file's picture is the typed size, the records at one tenth of it magnified by the mapping, or
// without one everything drawn at one unit a pixel.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "model/app.h"
#include "model/plan.h"
#include "planview/plan_painters.h"
#include "platform/result.h"
#include "print/print_figure_source.h"
#include "print/print_run.h"

namespace print {

// The export window's choices that the metafile export reads.
struct MetaFileOptions {
    int16_t floor = 1;       // 1 to 3
    bool gaikou = false;     // exterior parts shown (and measured)
    bool sunpou = false;     // dimensions
    bool yukamoyou = false;  // floor patterns
    bool yokaWhite = false;  // floors white
    bool texture = false;    // floor textures
    bool tatami = false;
    // Scale from the typed size in pixels, else 8 millimetres per pixel.
    bool typedSize = false;
    std::string widthText;
    std::string heightText;
};

// What the export reads and sets besides its options.
struct MetaFileInputs {
    const model::Plan& plan;
    model::App& app;  // its environment's floor-pattern switch is set for the drawing
    planview::PlanPainters& painters;
    PrintFigureSource& source;
    PrintRun& run;
    bool debugMode = false;
    // Shows the written file in the desktop's viewer (debug only).
    std::function<void(const std::filesystem::path&)> view;
};

// The export's display options applied to the figure settings (the caller keeps what they were).
void ApplyExportDisplay(const MetaFileInputs& in, const MetaFileOptions& options);

// The zoom of the typed size for extents w x h found (or none), both directions the larger.
double TypedSizeZoom(bool found, double extentW, double extentH, double width, double height);

// Writes the file beside the target and renames it over; a failure names the file and why, and
// leaves an existing target as it was. The figure settings are as before on every way out.
platform::Status MakeMetaFileHeimen(const MetaFileInputs& in, const MetaFileOptions& options,
                                    const std::filesystem::path& path);

// The recorded floor, in memory, as the copy command and the export draw it: the settings already
// applied, ZoomX and ZoomY set, the reference picture scaled.
class MetaFileCanvas;
void DrawFloorInto(const MetaFileInputs& in, MetaFileCanvas& canvas, int16_t floor);

}  // namespace print
