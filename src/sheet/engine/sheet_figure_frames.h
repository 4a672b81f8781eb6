#pragma once
// Figure frames: sheet areas whose attribute code names a figure drawn live from the current plan
// whenever the page is drawn (a floor plan at a scale with display options, an elevation), or a
// labelled box standing for the perspective.
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "model/sheet_store.h"
#include "platform/canvas.h"

namespace sheet {

// Bits of a frame's attribute code besides the figure code (0x101F) and the scale code (bits 5-8).
inline constexpr int16_t kFigureOwnOptions = 0x200;
inline constexpr int16_t kFigureGaikou = 0x400;
inline constexpr int16_t kFigureSunpou = 0x800;
inline constexpr int16_t kFigureToorisin = 0x2000;
inline constexpr int16_t kFigureHasira = 0x4000;

enum class FigureKind { None, Plan, Elevation, Perspective, Performance };

struct FigureAttr {
    FigureKind kind = FigureKind::None;
    int16_t index = 0;      // floor index 0-2 of plan and performance figures, side 0-3 of elevations
    int16_t scaleCode = 0;  // 0 1/100, 1 1/150, 2 1/200, 3 1/250, 4 1/75, 15 1/50
    bool ownOptions = false;
};

FigureAttr DecodeFigureAttr(int16_t attrCode);

// Ten times the scale denominator of a scale code; none for the codes 5 to 14, which keep the scale
// last set.
std::optional<int32_t> FigureScale10(int16_t scaleCode);

// The drawing's extents of a floor in plan millimetres; an empty floor has the sentinels.
struct FloorExtent {
    int32_t left = std::numeric_limits<int32_t>::max();
    int32_t top = std::numeric_limits<int32_t>::max();
    int32_t right = std::numeric_limits<int32_t>::min();
    int32_t bottom = std::numeric_limits<int32_t>::min();
};

// The figure settings of the run that the plan and elevation drawing read: the scales of plan and
// elevation figures, the display switches, the plan drawing's millimetres per pixel and the extents
// of the floors' drawings with the floors that hold one. A frame sets what its figure needs and puts it all
// back afterwards.
struct FigureSettings {
    int32_t FigHeimenScale10 = 1000;
    int32_t FigRitumenScale10 = 1000;
    bool FigDispSunpou = false;
    bool FigDispToorisin = false;
    bool FigDispGaikou = false;
    bool FigDispHasira = false;
    bool FigYanesen = false;  // the roof lines of the floor below, and its outline
    // New performance figures get their floor caption.
    bool FigDispHeimen = true;
    double ZoomX = 27;
    double ZoomY = 27;
    std::array<FloorExtent, 3> FloorExtents{};
    // Bit 0, 1, 2: floor 1, 2, 3 holds a drawing.
    int16_t FloorMask = 0;
};

// The live figures: the floor plan and the elevations of the current plan, drawn by the printing
// subsystem into a canvas whose scale the frame has set, reading the FigureSettings.
// A drawing that fails with a run-time error (a coordinate overflow) throws platform::RunTimeError:
// the page's entry fails, as the sheet's own entities do.
class FigureSource {
  public:
    virtual ~FigureSource() = default;
    // Floor index 0-2 in the canvas's current scale, one unit one plan millimetre.
    virtual void DrawHeimenToCanvas(platform::Canvas& target, int16_t floor, float ratio) = 0;
    // False when the plan has no current 3-D model.
    virtual bool PrepareRitumenViews() = 0;
    // Side 0-3, placed at the canvas's current origin.
    virtual void DrawRitumenToCanvas(platform::Canvas& target, int16_t side) = 0;
};

// Before the plan view and the 3-D model exist: no plan drawing and no model, so elevation frames
// show their placeholder.
class NoFigureSource final : public FigureSource {
  public:
    void DrawHeimenToCanvas(platform::Canvas&, int16_t, float) override {}
    bool PrepareRitumenViews() override { return false; }
    void DrawRitumenToCanvas(platform::Canvas&, int16_t) override {}
};

// Draws the figure an area's attribute code names; nothing for a code that names none. The canvas's
// scale and the settings are as they were when it returns, whether or not it fails.
void DrawFigureFrame(platform::Canvas& target, FigureSettings& settings, FigureSource& source,
                     int16_t attrCode, const model::SheetArea& area, float ratioX, float ratioY);

}  // namespace sheet
