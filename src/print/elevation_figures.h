#pragma once
// Elevation figures of sheet pages: the house seen from one side in parallel projection, rendered into
// its frame on the printer (at most 1024 pixels each way, every time), from a cached screen picture
// per side at 1:100 stretched to the frame, or magnified while a page becomes a bitmap. The sizes of
// the four sides are kept for the frames that the sheet code places.
#include <QSize>
#include <array>
#include <cstdint>
#include <memory>

#include "model/plan.h"
#include "platform/canvas.h"
#include "platform/canvas_painter.h"
#include "platform/settings_store.h"
#include "print/elevation_renderer.h"
#include "print/print_run.h"

namespace print {

// Slots 0-3 the elevations at slot x 90 degrees, 4 the perspective.
inline constexpr int16_t kViewSlots = 5;
inline constexpr std::array<int16_t, kViewSlots> kViewSlotBits{4, 2, 8, 1, 16};
// The screen's twips per pixel, in which the cache pictures are sized.
inline constexpr double kScreenTwipsPerPixel = 15;
inline constexpr int32_t kPrinterImageLimit = 1024;

// The hidden work window's pictures: one cache picture per slot (Picture4) and the printer path's
// scratch picture, made on first use.
struct ElevationPictures {
    std::array<std::unique_ptr<platform::ImageCanvas>, kViewSlots> Picture4;
    std::unique_ptr<platform::ImageCanvas> WorkPicture;
};

// The box an elevation takes: its width across the view and its height from the ground up.
struct ElevationBox {
    SceneBox bounds;  // ground at 0, x and z widened by 100
    int16_t angle = 0;
    int32_t W = 0;
    int32_t H = 0;
};

struct DepthSettings {
    int16_t on = 0;
    int32_t begin = 0;
    int32_t distance = 0;
};

// What the elevations read and write: the plan's model flags and cache mask, the run's extents and
// scales, the pictures, the renderer (none: no model) and the settings store (none: the defaults).
struct ElevationInputs {
    model::Plan& plan;
    PrintRun& run;
    ElevationPictures& pictures;
    ElevationRenderer* renderer = nullptr;
    const platform::SettingsStore* settings = nullptr;
};

ElevationBox RitumenBox(const SceneBox& scene, int16_t slot);
// rDepthMode, rDepthBegin, rDepthDist of BRASKO2 / Zumen; a text that is no number reads as 0.
DepthSettings ReadDepthSettings(const platform::SettingsStore* settings);
// A printer image of w x h pixels held to 1024 each way, keeping its aspect.
QSize LimitPrinterImage(int32_t w, int32_t h);

// Writes the slot bits; true, with fresh extents, when the plan has a model with faces.
bool PrepareRitumenViews(ElevationInputs& in);
// Writes the slot bits; perspective frames get no image.
bool InitRitumenSides(PrintRun& run);
// The figure extents and the image extents' right and bottom of slots 0-3 at the current scale;
// nothing without a model.
void CalcRitumenExtents(ElevationInputs& in);
// The slot's elevation into the frame whose top-left corner is the target's origin, in twips.
void DrawRitumenToCanvas(ElevationInputs& in, platform::Canvas& target, int16_t slot);

}  // namespace print
