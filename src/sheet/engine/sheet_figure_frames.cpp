/*
 * Draws the figure an area entry stands for, choosing it from the bits of the entry's attribute
 * code. DrawFigureFrame decodes the code, guards the settings and hands over to the plan or
 * elevation function, to a labelled placeholder, or to a plain scale and font change. Plan and
 * elevation first remap the canvas so that the figure's origin falls on the frame's corner, then
 * let the FigureSource draw. Changes to the guarded settings last until DrawFigureFrame returns.
 */
#include "sheet/engine/sheet_figure_frames.h"

#include <cmath>

#include "platform/canvas_state.h"
#include "platform/numbers.h"

namespace sheet {
namespace {

using platform::ScaleUnits;

// Keeps the low five bits and the 4096 bit; the bits between them carry the scale code and options
// and must not disturb the code comparison.
constexpr int16_t kFigureCodeMask = 0x101F;
constexpr double kTwipsPerCentimetre = 567.0;
constexpr platform::Color kBlack = 0;

// Everything of the settings a frame may change, put back when the frame ends.
class SettingsGuard {
  public:
    explicit SettingsGuard(FigureSettings& s) : s_(s), saved_(s) {}
    ~SettingsGuard() {
        // Just the fields listed here are put back, so a frame that starts to change another
        // setting needs a line for it too.
        s_.FigHeimenScale10 = saved_.FigHeimenScale10;
        s_.FigRitumenScale10 = saved_.FigRitumenScale10;
        s_.ZoomX = saved_.ZoomX;
        s_.ZoomY = saved_.ZoomY;
        s_.FigDispSunpou = saved_.FigDispSunpou;
        s_.FigDispToorisin = saved_.FigDispToorisin;
        s_.FigDispGaikou = saved_.FigDispGaikou;
        s_.FigDispHasira = saved_.FigDispHasira;
    }
    // A copy would write the saved values back a second time, at the end of its own life.
    SettingsGuard(const SettingsGuard&) = delete;
    SettingsGuard& operator=(const SettingsGuard&) = delete;

  private:
    FigureSettings& s_;
    FigureSettings saved_;
};

void SetScale10(int32_t& setting, int16_t scaleCode) {
    // A scale code without a value leaves the current setting in force.
    if (std::optional<int32_t> v = FigureScale10(scaleCode)) setting = *v;
}

// The figure font: "ＭＳ ゴシック" at 9 points of the paper.
void SetFigureFont(platform::Canvas& target, float ratioX) {
    platform::CanvasFont font;
    font.name = "ＭＳ ゴシック";
    // Dividing by the ratio offsets the zoom, and the size is kept to hundredths of a point: ratio
    // 2 gives 4.5, ratio 0.7 gives 12.86. The ratio must not be zero.
    font.size = static_cast<float>(platform::RoundHalfEven(9.0 / ratioX * 100.0) / 100.0);
    target.SetFont(font);
}

void DrawPlaceholder(platform::Canvas& target, const model::SheetArea& area, std::string_view label) {
    // Uses the area's page coordinates directly, so it has to run before the canvas scale is
    // changed for a figure.
    target.Box(area.X1, area.Y1, area.X2, area.Y2, kBlack);
    target.SetCurrentX(static_cast<float>(area.X1));
    target.SetCurrentY(static_cast<float>(area.Y1));
    target.Print(label);
}

void DrawPlanFigure(platform::Canvas& target, FigureSettings& settings, FigureSource& source,
                    int16_t attrCode, const FigureAttr& attr, const model::SheetArea& area, float ratioX,
                    float ratioY) {
    // Without its own options the frame follows the display settings already in force.
    if (attr.ownOptions) {
        settings.FigDispSunpou = (attrCode & kFigureSunpou) != 0;
        settings.FigDispToorisin = (attrCode & kFigureToorisin) != 0;
        settings.FigDispHasira = (attrCode & kFigureHasira) != 0;
        settings.FigDispGaikou = (attrCode & kFigureGaikou) != 0;
    }
    SetFigureFont(target, ratioX);
    SetScale10(settings.FigHeimenScale10, attr.scaleCode);
    platform::CanvasState keep(target);
    // Read before the scale mode changes, because the area's coordinates are relative to this page
    // origin.
    const float savedLeft = target.ScaleLeft();
    const float savedTop = target.ScaleTop();
    // One unit becomes one plan millimetre at the frame's scale (567 twips are a centimetre).
    target.SetScaleMode(ScaleUnits::Twips);
    const double scale10 = settings.FigHeimenScale10;
    // scale10 is the number of plan millimetres per paper centimetre. At 1000 and ratio 1, a width
    // of 11340 twips, or 20 cm, becomes 20000 units.
    target.SetScaleWidth(static_cast<float>(target.ScaleWidth() * scale10 / kTwipsPerCentimetre * ratioX));
    target.SetScaleHeight(static_cast<float>(target.ScaleHeight() * scale10 / kTwipsPerCentimetre * ratioY));
    // Plan units per pixel, so these can be taken only once the new width and height are set.
    settings.ZoomX = target.ScaleX(1, ScaleUnits::Pixels, ScaleUnits::User);
    settings.ZoomY = target.ScaleY(1, ScaleUnits::Pixels, ScaleUnits::User);
    // The floor drawing's top-left corner on the frame's top-left corner.
    const FloorExtent& floor = settings.FloorExtents[static_cast<size_t>(attr.index)];
    // With scale10 = 1000, a frame 1134 twips from the page's left edge lies 2000 units in. For
    // floor.left = 500 the scale's left becomes -1500, which puts 500 on the frame's edge. The
    // ratio cancels out, as it multiplies the width and divides the offset.
    target.SetScaleLeft(static_cast<float>(floor.left - target.ScaleX((area.X1 - double{savedLeft}) / ratioX,
                                                                      ScaleUnits::Twips, ScaleUnits::User)));
    target.SetScaleTop(static_cast<float>(floor.top - target.ScaleY((area.Y1 - double{savedTop}) / ratioY,
                                                                    ScaleUnits::Twips, ScaleUnits::User)));
    source.DrawHeimenToCanvas(target, attr.index, ratioX);
}

void DrawElevationFigure(platform::Canvas& target, FigureSettings& settings, FigureSource& source,
                         const FigureAttr& attr, const model::SheetArea& area, float ratioX, float ratioY) {
    SetScale10(settings.FigRitumenScale10, attr.scaleCode);
    // The scale is already set when the views are prepared; if that fails, the canvas scale is
    // still the page's and the placeholder can be drawn.
    if (!source.PrepareRitumenViews()) {
        DrawPlaceholder(target, area, "立面");
        return;
    }
    platform::CanvasState keep(target);
    const float savedLeft = target.ScaleLeft();
    const float savedTop = target.ScaleTop();
    // The page's unit stays, with the frame's top-left corner as the origin.
    target.SetScaleMode(ScaleUnits::Twips);
    target.SetScaleWidth(std::trunc(target.ScaleWidth() * ratioX));
    target.SetScaleHeight(std::trunc(target.ScaleHeight() * ratioY));
    // No floor offset is involved, so at ratio 1 a frame 1134 twips in gets a left of -1134 and
    // its corner reads as 0.
    target.SetScaleLeft(static_cast<float>(
        -target.ScaleX((area.X1 - double{savedLeft}) / ratioX, ScaleUnits::Twips, ScaleUnits::User)));
    target.SetScaleTop(static_cast<float>(
        -target.ScaleY((area.Y1 - double{savedTop}) / ratioY, ScaleUnits::Twips, ScaleUnits::User)));
    source.DrawRitumenToCanvas(target, attr.index);
}

}  // namespace

FigureAttr DecodeFigureAttr(int16_t attrCode) {
    FigureAttr attr;
    const int code = attrCode & kFigureCodeMask;
    // Attribute code 75 is 2 * 32 + 11: scale code 2 and figure code 11, which is the plan with
    // index 1.
    attr.scaleCode = static_cast<int16_t>((attrCode >> 5) & 15);
    attr.ownOptions = (attrCode & kFigureOwnOptions) != 0;
    // The index counts from the start of its code range, so 19, 22 and 4096 all become Performance
    // with index 0. Codes outside the ranges, such as 18, leave kind and index at their defaults.
    auto set = [&](FigureKind kind, int first) {
        attr.kind = kind;
        attr.index = static_cast<int16_t>(code - first);
    };
    if (code >= 10 && code <= 12) {
        set(FigureKind::Plan, 10);
    } else if (code >= 13 && code <= 16) {
        set(FigureKind::Elevation, 13);
    } else if (code == 17) {
        set(FigureKind::Perspective, 17);
    } else if (code >= 19 && code <= 21) {
        set(FigureKind::Performance, 19);
    } else if (code >= 22 && code <= 24) {
        set(FigureKind::Performance, 22);
    } else if (code >= 25 && code <= 27) {
        set(FigureKind::Performance, 25);
    } else if (code >= 28 && code <= 30) {
        set(FigureKind::Performance, 28);
    } else if (code >= 4096 && code <= 4098) {
        set(FigureKind::Performance, 4096);
    } else if (code >= 4100 && code <= 4102) {
        set(FigureKind::Performance, 4100);
    }
    return attr;
}

// The result is ten times the scale's denominator, so 1000 stands for 1:100 and 750 for 1:75.
std::optional<int32_t> FigureScale10(int16_t scaleCode) {
    switch (scaleCode) {
        case 0:
            return 1000;
        case 1:
            return 1500;
        case 2:
            return 2000;
        case 3:
            return 2500;
        case 4:
            return 750;
        case 15:
            return 500;
        default:
            return std::nullopt;
    }
}

void DrawFigureFrame(platform::Canvas& target, FigureSettings& settings, FigureSource& source,
                     int16_t attrCode, const model::SheetArea& area, float ratioX, float ratioY) {
    const FigureAttr attr = DecodeFigureAttr(attrCode);
    // Created before the switch so that the settings are restored on each return path, and also
    // when a draw call throws.
    SettingsGuard restore(settings);
    switch (attr.kind) {
        case FigureKind::None:
            return;
        case FigureKind::Plan:
            DrawPlanFigure(target, settings, source, attrCode, attr, area, ratioX, ratioY);
            return;
        case FigureKind::Elevation:
            DrawElevationFigure(target, settings, source, attr, area, ratioX, ratioY);
            return;
        case FigureKind::Perspective:
            DrawPlaceholder(target, area, "パース");
            return;
        case FigureKind::Performance:
            // The figure group's caption and the like are ordinary entries; the frame only sets the
            // plan scale (for its duration) and leaves the figure font.
            SetScale10(settings.FigHeimenScale10, attr.scaleCode);
            SetFigureFont(target, ratioX);
            return;
    }
}

}  // namespace sheet
