/*
 * Makes a view's picture at the size an export asks for, rendering the model again on a work
 * canvas rather than stretching a picture. DrawViewBySize chooses by kind and size option between
 * a new rendering, the view picture on hand and the plan drawing of DrawBySize. Both renderings
 * keep one order: open the model, fix the pixel size, take the canvas, set the view, render, copy
 * the result out. A null image stands for a model that did not open, an empty size, an unfinished
 * rendering or a stop.
 */
#include "print/view_image_sizes.h"

#include <cmath>
#include <cstdlib>

namespace print {
namespace {

constexpr int16_t kPerspective = 0;
constexpr int16_t kElevation = 2;
constexpr int32_t kSceneMargin = 100;
constexpr double kMillimetresPerTwipAtOneToHundred = 1000.0 / 567.0;
constexpr double kViewTwipsPerInch = 1440;
constexpr double kPi = 3.1415927;
constexpr int32_t kViewBorder = 4;

double NearestEven(double v) {
    // Ties go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
    return std::nearbyint(v);
}

bool Stopped(const ViewSizeInputs& in) {
    return in.stopRequested && in.stopRequested();
}

QImage Taken(const ViewSizeInputs& in, bool completed) {
    // The stop is asked for again even after a completed rendering. The copy gives the caller
    // pixels of its own, apart from the work canvas.
    if (!completed || Stopped(in) || !in.work.canvas) return {};
    return in.work.canvas->Image().copy();
}

}  // namespace

QImage MakePrinterSizeRitumen(const ViewSizeInputs& in, int16_t side, double factor) {
    ElevationRenderer& r = in.renderer;
    if (!r.Open(in.plan)) return {};
    r.SaveRenderView();
    const SceneBox b = r.GetSceneBounds();
    const double minX = static_cast<double>(b.minX) - kSceneMargin,
                 maxX = static_cast<double>(b.maxX) + kSceneMargin;
    const double minZ = static_cast<double>(b.minZ) - kSceneMargin,
                 maxZ = static_cast<double>(b.maxZ) + kSceneMargin;
    // The height counts from 0, not from the lowest point of the model.
    const double top = static_cast<double>(b.maxY) + kSceneMargin;
    const int32_t angle = (side * 90) % 360;
    const double s = std::sin(angle * kPi / 180), c = std::cos(angle * kPi / 180);
    const double cx = NearestEven((maxX + minX) / 2), cz = NearestEven((maxZ + minZ) / 2);
    // The box's corners are projected on the view's horizontal axis. With x 0 to 8000 and z 0 to
    // 6000, side 0 spans 8200 with the margins and side 1 spans 6200. For sides 2 and 3 the left
    // end exceeds the right, hence the absolute value below.
    const double l = NearestEven((minZ - cz) * s + (minX - cx) * c);
    const double rr = NearestEven((maxZ - cz) * s + (maxX - cx) * c);
    const double width = std::abs(rr - l);
    // Nothing to show across: no picture, and no scale to divide by.
    if (width < 1) return {};
    const double twipsPerPixel = kViewTwipsPerInch / in.screenDpi;
    // A width of 10000 mm is 5670 twips; at 96 dpi, 15 twips per pixel, that is 378 pixels, or
    // 1512 at factor 4, before LimitedPixels.
    const double wideTwips = NearestEven(width / kMillimetresPerTwipAtOneToHundred);
    const double highTwips = NearestEven(top / kMillimetresPerTwipAtOneToHundred);
    const QSize pixels =
        LimitedPixels(wideTwips / twipsPerPixel * factor, highTwips / twipsPerPixel * factor);
    if (pixels.width() < 1 || pixels.height() < 1) return {};
    platform::ImageCanvas& work = in.work.Canvas(pixels, in.screenDpi);
    work.SetScaleMode(platform::ScaleUnits::Pixels);
    r.SetParallelProjection(0);
    r.SetShadingMode(0);
    r.AttachRenderTarget(work);
    const int16_t keptBackground = r.SetBackgroundPictureMode(0);
    r.SetEyeHeight(static_cast<int32_t>(b.maxY + kSceneMargin) / 2);
    // Taken from the final pixel width, so the whole width still fits when LimitedPixels gave a
    // smaller picture.
    r.SetParallelScale(pixels.width() / width);
    const bool completed = r.RenderModelView(static_cast<int16_t>(angle));
    r.SetBackgroundPictureMode(keptBackground);
    return Taken(in, completed);
}

QImage MakePrinterSizePers(const ViewSizeInputs& in, QSize viewPicture, double factor) {
    ElevationRenderer& r = in.renderer;
    if (!r.Open(in.plan) || !r.SaveRenderView()) return {};
    // The border comes off before scaling: 644 pixels at factor 4 give 2560, not 2576.
    const QSize pixels = LimitedPixels((viewPicture.width() - kViewBorder) * factor,
                                       (viewPicture.height() - kViewBorder) * factor);
    if (pixels.width() < 1 || pixels.height() < 1) return {};
    platform::ImageCanvas& work = in.work.Canvas(pixels, in.screenDpi);
    work.SetScaleMode(platform::ScaleUnits::Pixels);
    // The view saved above is applied to the work canvas before its angle, kept in radians, is
    // turned into whole degrees.
    r.RestoreRenderView(work);
    const bool completed =
        r.RenderModelView(static_cast<int16_t>(NearestEven(r.SavedViewAngle() * 180 / kPi)));
    return Taken(in, completed);
}

DrawnPicture DrawViewBySize(const ViewSizeInputs& in, const ImageSizeInputs& plan,
                            const ImageExportOptions& o, int16_t kind, int16_t side,
                            const QImage& viewPicture) {
    // 1 / sqrt(2) in double, passed on in single precision.
    const double diagonal = static_cast<float>(1 / std::sqrt(2.0));
    const QSize view = viewPicture.size();
    if (kind == kPerspective) {
        switch (o.size) {
            // Both return the picture on hand unrendered, so they need no model.
            case SizeOption::Screen:
            case SizeOption::Small:
                return {viewPicture, {}};
            case SizeOption::Print:
                return {MakePrinterSizePers(in, view, 4), {}};
            case SizeOption::Medium: {
                // The view picture is taken first and stays when the render gives none.
                QImage rendered = MakePrinterSizePers(in, view, diagonal);
                return {rendered.isNull() ? viewPicture : rendered, {}};
            }
            default:
                break;
        }
    } else if (kind == kElevation) {
        switch (o.size) {
            case SizeOption::Screen:
                return {MakePrinterSizeRitumen(in, side, 1), {}};
            case SizeOption::Print:
                return {MakePrinterSizeRitumen(in, side, 4), {}};
            case SizeOption::Small:
                return {MakePrinterSizeRitumen(in, side, 0.5), {}};
            case SizeOption::Medium:
                // Each side shrinks to about 0.707, which halves the area. Elevations have no
                // picture to fall back on, so a failed rendering returns a null one.
                return {MakePrinterSizeRitumen(in, side, diagonal), {}};
            default:
                break;
        }
    }
    // Reached by any other kind, and by a size option the switches above do not list.
    return DrawBySize(plan, o, 0);
}

}  // namespace print
