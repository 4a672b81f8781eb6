/*
 * Draws one floor of the plan on a work picture that its callers share, and takes images from it.
 * HeimenFrame measures what has to be shown, ScaledPixels or FittedScale turns that frame into
 * pixels, and MakePrinterSizeHeimenToWork draws with the export's settings in place. The image
 * makers run that draw first and read the work picture straight after, because the next draw
 * clears it. The mobile path then shrinks the image and searches for a JPEG quality under a size
 * limit.
 */
#include "print/image_sizes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/geometry/geometry_types.h"
#include "planview/plan_extents.h"
#include "platform/canvas_types.h"
#include "print/figure_state_guard.h"
#include "print/image_file.h"

namespace print {
namespace {

constexpr double kPlanMillimetresPerCentimetre = 1000;
constexpr double kTwipsPerInch = 1440;
constexpr double kCentimetresPerInch = 2.54;
constexpr int32_t kLargestSide = 2048;
constexpr int32_t kMargin = 200;
constexpr int32_t kSunpouMargin = 2500;
constexpr int32_t kMobileOversampling = 3;
constexpr float kFontPerZoom = 9;
constexpr const char* kWorkFace = "ＭＳ ゴシック";

// Empty means the minimum lies past the maximum on either axis; a single point or a line still
// counts as something.
bool Empty(const model::BoundingBox& box) {
    return box.min.x > box.max.x || box.min.y > box.max.y;
}

double RoundEven(double v) {
    return std::nearbyint(v);
}

// The larger side at most 2048, the proportions kept.
QSize Limited(double w, double h) {
    // The width goes first and the height is tested on its new value, so both limits hold at the
    // end: 3000 x 6000 becomes 2048 x 4096 and then 1024 x 2048.
    if (w > kLargestSide) {
        h = RoundEven(h / w * kLargestSide);
        w = kLargestSide;
    }
    if (h > kLargestSide) {
        w = RoundEven(w / h * kLargestSide);
        h = kLargestSide;
    }
    return QSize(static_cast<int>(w), static_cast<int>(h));
}

}  // namespace

QSize LimitedPixels(double w, double h) {
    return Limited(RoundEven(w), RoundEven(h));
}

// A new resolution replaces the canvas, which ends references handed out earlier; a new size alone
// only resizes it. Either way it comes back white, so nothing of the last drawing shows through.
platform::ImageCanvas& WorkPicture::Canvas(QSize size, double pictureDpi) {
    if (!canvas || dpi != pictureDpi) {
        canvas = std::make_unique<platform::ImageCanvas>(size, 0xFFFFFF, pictureDpi);
        dpi = pictureDpi;
    } else if (QSize(canvas->PixelWidth(), canvas->PixelHeight()) != size) {
        canvas->Resize(size);
    }
    canvas->SetBackColor(0xFFFFFF);
    canvas->Cls();
    return *canvas;
}

PlanFrame HeimenFrame(const MetaFileInputs& in, const MetaFileOptions& options) {
    const int16_t f = options.floor;
    // Floor 2 reads layers 2, 5 and 8.
    std::vector<int16_t> layers{f, static_cast<int16_t>(f + 3), static_cast<int16_t>(f + 6)};
    if (options.gaikou) layers.push_back(11);
    model::BoundingBox box;
    planview::GetZumenRangeFull(in.plan, in.painters, layers, box);
    const int16_t everyFloor[] = {1, 4, 7, 2, 5, 8, 3, 6, 9};
    planview::GetZumenRangeFull(in.plan, in.painters, everyFloor, box);
    if (Empty(box)) return {};
    double left = static_cast<double>(box.min.x) - kMargin, top = static_cast<double>(box.min.y) - kMargin;
    double right = static_cast<double>(box.max.x) + kMargin,
           bottom = static_cast<double>(box.max.y) + kMargin;
    // The wider margin replaces the 200 only where it reaches further out. With box and rooms both
    // from 0 to 10000 across, left goes from -200 to -2500 and right from 10200 to 12500, a width
    // of 15000.
    if (options.sunpou) {
        model::BoundingBox rooms;
        const int16_t floorLayer[] = {f};
        planview::GetZumenRange(in.plan, in.painters, floorLayer, rooms);
        if (!Empty(rooms)) {
            left = std::min(left, static_cast<double>(rooms.min.x) - kSunpouMargin);
            top = std::min(top, static_cast<double>(rooms.min.y) - kSunpouMargin);
            right = std::max(right, static_cast<double>(rooms.max.x) + kSunpouMargin);
            bottom = std::max(bottom, static_cast<double>(rooms.max.y) + kSunpouMargin);
        }
    }
    return {true, left, top, right - left, bottom - top};
}

// Rounds twice, to whole twips and then to whole pixels. An extent of 10000 at 96 dpi and factor 1
// is 5669 twips, at 15 twips a pixel 377.9, so 378 pixels.
QSize ScaledPixels(const PlanFrame& frame, double factor, double dpi) {
    const double twipsPerPixel = kTwipsPerInch / dpi;
    auto pixels = [&](double extent) {
        const double twips =
            RoundEven(extent / kPlanMillimetresPerCentimetre * kTwipsPerInch / kCentimetresPerInch);
        return RoundEven(twips / twipsPerPixel * factor);
    };
    return Limited(pixels(frame.width), pixels(frame.height));
}

// The side that limits the fit keeps the frame's extent and the other grows to the picture's
// proportions, half the surplus on each side. A 10000 x 5000 frame in 400 x 400 pixels gives a
// 10000 x 10000 scale starting 2500 above the frame. The frame and the pixel sizes must not be
// zero.
UserScale FittedScale(const PlanFrame& frame, int32_t width, int32_t height) {
    const auto ex = static_cast<int64_t>(frame.width), ey = static_cast<int64_t>(frame.height);
    UserScale s;
    // Products in 64 bits: a wide plan at a large size overflows 32.
    if (static_cast<double>(height) / frame.height > static_cast<double>(width) / frame.width) {
        s.width = static_cast<double>(ex);
        s.height = static_cast<double>(static_cast<int64_t>(height) * ex) / width;
    } else {
        s.width = static_cast<double>(static_cast<int64_t>(width) * ey) / height;
        s.height = static_cast<double>(ey);
    }
    s.left = frame.left - (s.width - frame.width) / 2;
    s.top = frame.top - (s.height - frame.height) / 2;
    return s;
}

namespace {

// The drawing of MakePrinterSizeHeimenToWork, with the export's settings applied.
void DrawOnWork(const ImageSizeInputs& in, const MetaFileOptions& options, const PlanFrame& frame,
                double factor, int32_t width, int32_t height) {
    const MetaFileInputs& m = in.metafile;
    sheet::FigureSettings& figures = m.run.FigureSettings;
    figures.FigHeimenScale10 = 1000;
    QSize pixels;
    UserScale scale;
    if (width < 1 || height < 1) {
        pixels = ScaledPixels(frame, factor, in.screenDpi);
        scale = {frame.left, frame.top, frame.width, frame.height};
    } else {
        pixels = QSize(width, height);
        scale = FittedScale(frame, width, height);
    }
    platform::ImageCanvas& work = in.work.Canvas(pixels, in.screenDpi);
    work.Scale(static_cast<float>(scale.left), static_cast<float>(scale.top),
               static_cast<float>(scale.left + scale.width), static_cast<float>(scale.top + scale.height));
    // Plan units per pixel, taken from the final size, so the zoom stays true when the 2048 limit
    // has reduced the picture.
    figures.ZoomX = scale.width / pixels.width();
    figures.ZoomY = scale.height / pixels.height();
    platform::CanvasFont font;
    font.name = kWorkFace;
    font.size = static_cast<float>(RoundEven(figures.ZoomY * kFontPerZoom));
    work.SetFont(font);
    const double twipsPerPixel = kTwipsPerInch / in.screenDpi;
    // Falls as the picture gets finer: a frame 10000 wide on 378 pixels at 96 dpi gives 1.0, and
    // the same frame on 756 pixels gives 0.5.
    const double k = 0.567 * scale.width / (pixels.width() * twipsPerPixel);
    m.source.DrawHeimenToCanvas(work, static_cast<int16_t>(options.floor - 1), static_cast<float>(k));
}

}  // namespace

bool MakePrinterSizeHeimenToWork(const ImageSizeInputs& in, const MetaFileOptions& options, double factor,
                                 int32_t width, int32_t height) {
    const MetaFileInputs& m = in.metafile;
    if (options.floor < 1 || options.floor > 3) return false;
    bool drawn = false;
    {
        // The guard lives only in this block. The column switch after it has to be set once the
        // guard is gone, or the restored state would overwrite it.
        SavedFigureState saved(m.run, m.source, m.app);
        ApplyExportDisplay(m, options);
        m.run.FigureSettings.FigDispHasira = true;
        const PlanFrame frame = HeimenFrame(m, options);
        drawn = frame.found;
        if (drawn) DrawOnWork(in, options, frame, factor, width, height);
    }
    // Columns stay shown after an image export.
    m.run.FigureSettings.FigDispHasira = true;
    return drawn;
}

QImage MakePrinterSizeHeimen(const ImageSizeInputs& in, const MetaFileOptions& options, double factor) {
    if (!MakePrinterSizeHeimenToWork(in, options, factor)) return {};
    // Shared with the work picture until it is drawn on again.
    return in.work.canvas->Image();
}

QImage MakeSizeHeimen(const ImageSizeInputs& in, const MetaFileOptions& options, int32_t w, int32_t h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The copy detaches the result from the work picture, so a later draw cannot change it. Both
    // sides must be at least 1, since a smaller one selects the scaled drawing, here with factor
    // 0.
    if (MakePrinterSizeHeimenToWork(in, options, 0, w, h)) image = in.work.canvas->Image().copy(0, 0, w, h);
    return image;
}

int32_t MobileLimit(int16_t sizeOption) {
    switch (static_cast<SizeOption>(sizeOption)) {
        case SizeOption::MobileB:
            return 75;
        case SizeOption::MobileC:
            return 120;
        default:
            return 100;
    }
}

// Tries the stops from the best quality down, slider 0 being factor 2. When an encoding fails, the
// search ends with the last file made, or with an empty one if the first attempt failed.
MobilePicture SearchMobileQuality(const QImage& image, int32_t limit, double dpi) {
    MobilePicture result{image, {}, 0};
    for (int slider = 0;; ++slider) {
        platform::Result<std::string> file = EncodePicture(image, FileType::Jpg, slider + 2, dpi);
        if (!file) return result;
        result.file = std::move(file.value());
        result.slider = slider;
        // Whole hundreds are compared: with limit 100 a file of 9999 bytes passes and one of 10000
        // does not.
        if (static_cast<int32_t>(result.file.size() / 100) < limit) return result;
        if (slider + 1 > kSliderMax - 1) {
            // No factor got under the limit: the worst stop is what is written.
            result.slider = kSliderMax;
            platform::Result<std::string> worst = EncodePicture(image, FileType::Jpg, kSliderMax + 2, dpi);
            if (worst) result.file = std::move(worst.value());
            return result;
        }
    }
}

MobilePicture MakeSizeHeimenForKeitai(const ImageSizeInputs& in, const MetaFileOptions& options, int32_t w,
                                      int32_t h, int32_t limit) {
    // A 240 x 320 preset is drawn at 720 x 960 and smoothed down. Both sides grow alike, so
    // ignoring the aspect ratio below distorts nothing. When nothing is drawn, the white picture
    // is still encoded.
    QImage large(w * kMobileOversampling, h * kMobileOversampling, QImage::Format_RGB32);
    large.fill(Qt::white);
    if (MakePrinterSizeHeimenToWork(in, options, 0, w * kMobileOversampling, h * kMobileOversampling))
        large = in.work.canvas->Image().copy();
    const QImage small = large.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return SearchMobileQuality(small, limit, in.screenDpi);
}

}  // namespace print
