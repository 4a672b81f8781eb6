/*
 * Exports one floor as an enhanced metafile, at a default size or at one the user typed.
 * MakeMetaFileHeimen checks the typed numbers, sets the export's display under a state guard,
 * finds the zoom, and records against a work picture that exists only to give size, scale and
 * resolution. The recording must be framed before it is closed, and closed before it is saved. The
 * settings are back in place before the finished file is shown.
 */
#include "print/metafile_export.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <cmath>
#include <optional>
#include <vector>

#include "model/geometry/geometry_types.h"
#include "planview/plan_extents.h"
#include "platform/canvas_recording.h"
#include "platform/number_text.h"
#include "print/figure_state_guard.h"
#include "print/metafile_canvas.h"

namespace print {
namespace {

constexpr double kScreenZoom = 8.0;
constexpr int32_t kScreenPicture = 400;
constexpr double kSizeDivisor = 10.0;

// The leading number of a typed size, when it is a positive one.
std::optional<double> TypedNumber(const std::string& text) {
    size_t used = 0;
    std::optional<double> v = platform::LeadingNumber(text, used);
    // The count in used is not looked at, so text after the number does not refuse it; zero,
    // negative and infinite values do.
    if (!v || !std::isfinite(*v) || *v <= 0) return std::nullopt;
    return v;
}

// The one refusal of a typed size, whether it is no size or one the picture cannot hold.
platform::Error BadSize(const MetaFileOptions& options, const std::filesystem::path& path) {
    return platform::Error("the size \"" + options.widthText + "\" x \"" + options.heightText +
                           "\" is not two positive numbers a picture holds: " + path.string());
}

// The work picture's side is a whole number of pixels and its scale, side times zoom, a 32-bit one, both
// as single precision gives them.
bool PictureHolds(double side, double zoom) {
    constexpr double kLimit = 2147483647.0;
    // The limit is tested on the single-precision value, because that is what becomes the pixel
    // count: 2147483600 turns into 2147483648 there and is refused.
    const double pixels = static_cast<float>(side);
    const double scale = static_cast<float>(std::trunc(pixels) * zoom);
    return pixels <= kLimit && std::isfinite(scale) && std::fabs(scale) <= kLimit;
}

}  // namespace

// The larger ratio wins, so the floor fits in both directions: 10000 x 8000 in a typed 400 x 400
// gives 10000 / 40 = 250 against 200, hence 250. With nothing found the extents are made up from
// the size, and 400 x 400 gives 320 / 40, the usual 8. Width and height must be positive, as they
// divide.
double TypedSizeZoom(bool found, double extentW, double extentH, double width, double height) {
    double w = extentW, h = extentH;
    if (!found) {
        w = std::nearbyint(width / kSizeDivisor * kScreenZoom);
        h = std::nearbyint(height / kSizeDivisor * kScreenZoom);
    }
    return std::max(w / (width / kSizeDivisor), h / (height / kSizeDivisor));
}

// Writes into the run, the figure source and the application's environment, which outlive the
// export. A caller that wants them back creates its SavedFigureState before this call.
void ApplyExportDisplay(const MetaFileInputs& in, const MetaFileOptions& options) {
    sheet::FigureSettings& figures = in.run.FigureSettings;
    planview::DisplaySettings& display = in.source.figureDisplay;
    figures.FigDispGaikou = options.gaikou;
    figures.FigDispSunpou = options.sunpou;
    display.FigDispYukamoyou = options.yukamoyou;
    in.app.env.EnvDispYukamoyou = options.yukamoyou ? 1 : 0;
    display.FigYokaWhite = options.yokaWhite;
    display.FigDispTatami = options.tatami;
    display.FigDispTexture = options.texture;
}

void DrawFloorInto(const MetaFileInputs& in, MetaFileCanvas& canvas, int16_t floor) {
    in.run.FigureSettings.FigHeimenScale10 = 1000;
    // Without a started recording there is no canvas and nothing is drawn. Floors count from 1 in
    // the options and from 0 in the drawing routine.
    if (canvas.hdc() != nullptr)
        in.source.DrawHeimenToCanvas(*canvas.hdc(), static_cast<int16_t>(floor - 1), 1.0f);
}

platform::Status MakeMetaFileHeimen(const MetaFileInputs& in, const MetaFileOptions& options,
                                    const std::filesystem::path& path) {
    // Bad text is refused here, before any shared setting has been touched.
    std::optional<double> width, height;
    if (options.typedSize) {
        width = TypedNumber(options.widthText);
        height = TypedNumber(options.heightText);
        if (!width || !height) return BadSize(options, path);
    }
    platform::Status status;
    {
        SavedFigureState saved(in.run, in.source, in.app);
        sheet::FigureSettings& figures = in.run.FigureSettings;
        ApplyExportDisplay(in, options);

        double zoom = kScreenZoom;
        QRectF asked;
        if (options.typedSize) {
            const int16_t f = options.floor;
            std::vector<int16_t> layers{f, static_cast<int16_t>(f + 3), static_cast<int16_t>(f + 6)};
            if (options.gaikou) layers.push_back(11);
            model::BoundingBox box;
            planview::GetZumenRangeFull(in.plan, in.painters, layers, box);
            const model::BoundingBox none;
            // A minimum still equal to that of a fresh box means that no layer added anything.
            const bool found = !(box.min.x == none.min.x && box.min.y == none.min.y);
            zoom = TypedSizeZoom(found, static_cast<double>(box.max.x) - box.min.x,
                                 static_cast<double>(box.max.y) - box.min.y, *width, *height);
            // The typed size is the picture: one tenth of it in the recording's units, about the
            // floor's extents, shown at the size typed.
            if (found) {
                // Plan coordinates divided by the zoom are the recording's units. A floor from 0,
                // 0 to 10000, 8000 at zoom 250 has its centre at 20, 16; a typed 400 x 400 then
                // asks for 40 x 40 units from 0, -4.
                const QPointF centre((static_cast<double>(box.min.x) + box.max.x) / 2 / zoom,
                                     (static_cast<double>(box.min.y) + box.max.y) / 2 / zoom);
                const QSizeF tenth(*width / kSizeDivisor, *height / kSizeDivisor);
                asked = QRectF(centre - QPointF(tenth.width() / 2, tenth.height() / 2), tenth);
            }
        }
        // This test needs the final zoom, so it comes after the settings were changed; the guard
        // puts them back on this return too.
        if (options.typedSize && !(PictureHolds(*width, zoom) && PictureHolds(*height, zoom)))
            return BadSize(options, path);
        figures.ZoomX = zoom;
        figures.ZoomY = zoom;

        // The hidden work picture: the typed size or 400 x 400 pixels, one plan millimetre 1 / zoom pixel.
        const QSize pixels = options.typedSize ? QSize(static_cast<int>(static_cast<float>(*width)),
                                                       static_cast<int>(static_cast<float>(*height)))
                                               : QSize(kScreenPicture, kScreenPicture);
        // The fixed 96 dpi keeps the file independent of the screen in use.
        platform::NullDevice workDevice(pixels, platform::DeviceKind::Picture, 96.0);
        platform::Canvas work(workDevice);
        work.SetScaleMode(platform::ScaleUnits::Pixels);
        work.SetScaleLeft(0);
        work.SetScaleTop(0);
        // At the default size this is 400 x 8 = 3200 plan units. The scale has to be complete
        // before InitMetaFile, which copies it.
        work.SetScaleWidth(static_cast<float>(pixels.width() * zoom));
        work.SetScaleHeight(static_cast<float>(pixels.height() * zoom));
        ReferencePicture reference{work};

        // Declared after work and reference so that it is destroyed before them; its destructor
        // still writes to the reference.
        MetaFileCanvas canvas;
        canvas.InitMetaFile(reference);
        DrawFloorInto(in, canvas, options.floor);
        // The frame can be set only while the recording is open. An empty rectangle goes in when
        // no size was typed or the floor holds nothing.
        canvas.ShowAs(asked, options.typedSize ? std::optional<QSize>(pixels) : std::nullopt);
        // Called for its closing effect: SaveFile refuses an open recording and fetches the bytes
        // itself.
        canvas.GetMetaFileHDC();
        status = canvas.SaveFile(path);
    }
    // Runs after the block, so the viewer starts with the user's own settings restored, and only
    // for a file that was written.
    if (status && in.debugMode && in.view) in.view(path);
    return status;
}

}  // namespace print
