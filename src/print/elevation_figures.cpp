/*
 * Draws one side of the house into a sheet frame and works out the sizes of all four sides.
 * DrawRitumenToCanvas refreshes the extents, opens the renderer, sets the depth effect and takes
 * one of three paths: printer, magnified bitmap or cached screen picture. Each path works out a
 * pixel size and a scale, has RenderSequence draw into an ImageCanvas and paints that picture onto
 * the target. The paths share the extents in the PrintRun, the plan's ViewImageValid mask and the
 * pictures, all of which live outside this code and last from one draw to the next.
 */
#include "print/elevation_figures.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/numbers.h"

namespace print {
namespace {

using platform::ScaleUnits;

constexpr double kElevationPi = 3.1415927;
constexpr double kFigureTwipsPerCm = 567.0;
constexpr int32_t kSideMargin = 100;
constexpr platform::Color kGroundLineColour = 0;
constexpr platform::Color kRenderBackground = 0xFFFFFF;

int32_t Nearest(double v) {
    return platform::Round32(v);
}

// A whole number of the settings store; nothing for a text that is none.
std::optional<int32_t> NumberOf(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // Read as a floating-point number, so "5000.0" and "5e3" count as numbers too. The end check
    // below refuses trailing text such as "12mm".
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return platform::ToInt32(value);
}

// The fallback stands in for a missing store or is handed to its Get; a stored text that is no
// number gives 0, not the fallback.
int32_t Setting(const platform::SettingsStore* settings, std::string_view key, std::string_view fallback) {
    const std::string text =
        settings != nullptr ? settings->Get("BRASKO2", "Zumen", key, fallback) : std::string(fallback);
    return NumberOf(text).value_or(0);
}

// A picture of the work window of w x h screen pixels, white, at 0, 0.
platform::ImageCanvas& PreparePicture(std::unique_ptr<platform::ImageCanvas>& picture, int32_t w, int32_t h) {
    // A side that rounds to 0 pixels is raised to 1, so the picture is never empty.
    const QSize size(std::max(w, 1), std::max(h, 1));
    if (!picture) {
        picture = std::make_unique<platform::ImageCanvas>(size, kRenderBackground);
    } else if (QSize(picture->PixelWidth(), picture->PixelHeight()) != size) {
        picture->Resize(size);
    }
    picture->SetBackColor(kRenderBackground);
    picture->Cls();
    picture->SetScaleMode(ScaleUnits::Pixels);
    return *picture;
}

// The render sequence of every path; false when a stop request ended it.
bool RenderSequence(ElevationRenderer& r, platform::ImageCanvas& picture, const ElevationBox& box,
                    double scale) {
    r.SetParallelProjection(0);
    r.SetShadingMode(0);
    r.SetNaikanMode(0);
    // The background mode is put back after the render, also when a stop request ended it. The
    // naikan mode is not: it stays at 0.
    const int16_t keptBackground = r.SetBackgroundPictureMode(0);
    r.AttachRenderTarget(picture);
    r.SetEyeHeight(box.bounds.maxY / 2);
    r.SetViewAngleX(0);
    r.SetParallelScale(scale);
    const bool completed = r.RenderModelView(box.angle);
    r.SetBackgroundPictureMode(keptBackground);
    return completed;
}

// With AND, white source pixels leave the target as it is, so the white ground of the picture does
// not cover what the page already shows.
void PaintAnd(platform::Canvas& target, const QImage& image, double x, double y, double w, double h) {
    target.PaintPicture(image, x, y, w, h, platform::BlitOp::SrcAnd);
}

void PrinterPath(ElevationInputs& in, platform::Canvas& target, int16_t slot) {
    ElevationRenderer& r = *in.renderer;
    const ElevationBox box = RitumenBox(r.GetSceneBounds(), slot);
    const ViewImageRect& e = in.run.ViewImageExtents[static_cast<size_t>(slot)];
    const QSize size =
        LimitPrinterImage(Nearest(target.ScaleX(e.right - e.left, ScaleUnits::Twips, ScaleUnits::Pixels)),
                          Nearest(target.ScaleY(e.bottom - e.top, ScaleUnits::Twips, ScaleUnits::Pixels)));
    platform::ImageCanvas& work = PreparePicture(in.pictures.WorkPicture, size.width(), size.height());
    // A frame without width would divide by zero; the picture then stays unrendered. The screen
    // twips cancel out, leaving pixels per millimetre: 8000 mm at FigRitumenScale10 = 1000 make a
    // frame of 4536 twips, and 1024 pixels give 1024 * 0.567 / 4536 = 0.128, the same as 1024 /
    // 8000.
    if (e.right != e.left) {
        const double scale =
            work.PixelWidth() * kScreenTwipsPerPixel *
            (kFigureTwipsPerCm / in.run.FigureSettings.FigRitumenScale10 / kScreenTwipsPerPixel) /
            (e.right - e.left);
        RenderSequence(r, work, box, scale);
    }
    PaintAnd(target, work.Image(), e.left, e.top, e.right - e.left, e.bottom - e.top);
    work.Cls();
}

void ScreenPath(ElevationInputs& in, platform::Canvas& target, int16_t slot) {
    const auto s = static_cast<size_t>(slot);
    std::unique_ptr<platform::ImageCanvas>& cache = in.pictures.Picture4[s];
    const int16_t bit = in.run.ViewSlotBits[s];
    // The mask bit belongs to the plan and the picture to ElevationPictures, so both are tested: a
    // set bit without a picture still renders.
    if ((in.plan.wide.ViewImageValid & bit) == 0 || !cache) {
        ElevationRenderer& r = *in.renderer;
        const ElevationBox box = RitumenBox(r.GetSceneBounds(), slot);
        // The cache picture is always at 1:100. A width of 8000 gives Nearest(8001 * 0.567) = 4537
        // twips and so 302 pixels, in line with the render scale of 0.0378 pixels per millimetre.
        // Another figure scale changes only the stretch when painting.
        const double perMm = 1000.0 / kFigureTwipsPerCm;
        const int32_t w = Nearest((box.W + 1) / perMm);
        const int32_t h = Nearest((box.H + 1) / perMm);
        platform::ImageCanvas& picture =
            PreparePicture(cache, Nearest(w / kScreenTwipsPerPixel), Nearest(h / kScreenTwipsPerPixel));
        const bool completed =
            RenderSequence(r, picture, box, kFigureTwipsPerCm / 1000.0 / kScreenTwipsPerPixel);
        const double per10 = in.run.FigureSettings.FigRitumenScale10 / kFigureTwipsPerCm;
        in.run.ViewImageExtents[s] = {0, 0, Nearest((box.W + 1) / per10), Nearest((box.H + 1) / per10)};
        // A render that a stop request ended is half drawn: the next draw renders it again.
        if (completed) in.plan.wide.ViewImageValid |= bit;
    }
    const ViewImageRect& e = in.run.ViewImageExtents[s];
    PaintAnd(target, cache->Image(), e.left, e.top, e.right - e.left + 1, e.bottom - e.top + 1);
}

void MagnifiedPath(ElevationInputs& in, platform::Canvas& target, int16_t slot) {
    const auto s = static_cast<size_t>(slot);
    ElevationRenderer& r = *in.renderer;
    const double m = in.run.BitmapMagnify;
    const ElevationBox box = RitumenBox(r.GetSceneBounds(), slot);
    const double perMm = 1000.0 / kFigureTwipsPerCm;
    // The magnification enlarges the picture and the render scale alike, while the frame keeps its
    // size, so the result gains resolution. With m = 4 a width of 8000 gives 18144 twips and 1210
    // pixels.
    const int32_t w = Nearest(box.W / perMm * m);
    const int32_t h = Nearest(box.H / perMm * m);
    platform::ImageCanvas& picture = PreparePicture(
        in.pictures.Picture4[s], Nearest(w / kScreenTwipsPerPixel), Nearest(h / kScreenTwipsPerPixel));
    RenderSequence(r, picture, box, kFigureTwipsPerCm / 1000.0 / kScreenTwipsPerPixel * m);
    const ViewImageRect& e = in.run.ViewImageExtents[s];
    PaintAnd(target, picture.Image(), e.left, e.top, e.right - e.left + m, e.bottom - e.top + m);
}

bool HasModel(ElevationInputs& in) {
    // The order matters: the null test must come before Open, and the plan's flags spare opening a
    // scene without faces.
    return in.plan.wide.Model3DReady != 0 && in.plan.wide.PlaneCount != 0 && in.renderer != nullptr &&
           in.renderer->Open(in.plan);
}

}  // namespace

ElevationBox RitumenBox(const SceneBox& scene, int16_t slot) {
    ElevationBox box;
    SceneBox& b = box.bounds;
    b = scene;
    b.minY = 0;
    b.minX -= kSideMargin;
    b.maxX += kSideMargin;
    b.minZ -= kSideMargin;
    b.maxZ += kSideMargin;
    // Slot 4 would wrap round to 0 degrees; the drawing code refuses it earlier.
    box.angle = static_cast<int16_t>((slot * 90) % 360);
    const double a = box.angle * kElevationPi / 180;
    const int32_t cx = Nearest((static_cast<double>(b.minX) + b.maxX) / 2);
    const int32_t cz = Nearest((static_cast<double>(b.minZ) + b.maxZ) / 2);
    // Two opposite corners are turned about the centre. At quarter turns one term vanishes: a
    // house of 8000 x 6000 becomes 8200 x 6200 with the margins, so slot 0 gets W = 8200 and slot
    // 1 gets W = 6200. At 180 degrees the corners change sides, hence the abs below.
    const int32_t x1 = Nearest((static_cast<double>(b.minX) - cx) * std::cos(a) +
                               (static_cast<double>(b.minZ) - cz) * std::sin(a));
    const int32_t x2 = Nearest((static_cast<double>(b.maxX) - cx) * std::cos(a) +
                               (static_cast<double>(b.maxZ) - cz) * std::sin(a));
    box.W = std::abs(x2 - x1);
    box.H = b.maxY - b.minY;
    return box;
}

DepthSettings ReadDepthSettings(const platform::SettingsStore* settings) {
    DepthSettings d;
    d.on = Setting(settings, "rDepthMode", "0") != 0 ? 1 : 0;
    d.begin = Setting(settings, "rDepthBegin", "5000");
    d.distance = Setting(settings, "rDepthDist", "5000");
    return d;
}

QSize LimitPrinterImage(int32_t w, int32_t h) {
    // The height is tested after the width has been reduced, as it can still be too large: 1500 x
    // 3000 becomes 1024 x 2048 and then 512 x 1024. Dividing is harmless, since the divisor is
    // above the limit.
    if (w > kPrinterImageLimit) {
        h = Nearest(static_cast<double>(h) / w * kPrinterImageLimit);
        w = kPrinterImageLimit;
    }
    if (h > kPrinterImageLimit) {
        w = Nearest(static_cast<double>(w) / h * kPrinterImageLimit);
        h = kPrinterImageLimit;
    }
    return {w, h};
}

bool PrepareRitumenViews(ElevationInputs& in) {
    in.run.ViewSlotBits = kViewSlotBits;
    if (!HasModel(in)) return false;
    CalcRitumenExtents(in);
    return true;
}

bool InitRitumenSides(PrintRun& run) {
    run.ViewSlotBits = kViewSlotBits;
    return false;
}

void CalcRitumenExtents(ElevationInputs& in) {
    if (!HasModel(in)) return;
    const SceneBox scene = in.renderer->GetSceneBounds();
    const double per10 = in.run.FigureSettings.FigRitumenScale10 / kFigureTwipsPerCm;
    for (int16_t slot = 0; slot < 4; ++slot) {
        const ElevationBox box = RitumenBox(scene, slot);
        const auto s = static_cast<size_t>(slot);
        in.run.ViewFigureExtents[s] = {0, 0, box.W, box.H};
        // Left and top are kept, so a frame that was moved stays where it is and only its far
        // edges follow the scale.
        ViewImageRect& e = in.run.ViewImageExtents[s];
        e.right = e.left + Nearest(box.W / per10);
        e.bottom = e.top + Nearest(box.H / per10);
    }
}

void DrawRitumenToCanvas(ElevationInputs& in, platform::Canvas& target, int16_t slot) {
    // Also keeps the perspective's slot 4 out, which has no elevation.
    if (slot < 0 || slot > 3) return;
    PrepareRitumenViews(in);
    if (in.renderer != nullptr && in.renderer->Open(in.plan)) {
        const DepthSettings depth = ReadDepthSettings(in.settings);
        in.renderer->SetDepthEffect(depth.on, depth.begin, depth.distance);
        if (target.Kind() == platform::DeviceKind::Printer)
            PrinterPath(in, target, slot);
        else if (in.run.BitmapMagnify > 0)
            MagnifiedPath(in, target, slot);
        else
            ScreenPath(in, target, slot);
    }
    // The ground line is drawn last, over the picture, and also when no renderer opened, from
    // whatever extents the run holds.
    const ViewImageRect& e = in.run.ViewImageExtents[static_cast<size_t>(slot)];
    target.SetDrawWidth(1);
    target.SetDrawStyle(platform::LineStyle::Solid);
    target.Line(e.left, e.bottom, e.right, e.bottom, kGroundLineColour);
}

}  // namespace print
