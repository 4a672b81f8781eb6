/*
 * Turns a floor plan into a picture in memory and then into a file. CmdImageExport clears the
 * selection, copies the plan without its generated parts, lends that copy to the figure source and
 * shows the export window on it. SavePicture sends EMF straight to the metafile export; other
 * types are drawn by DrawBySize or by the caller's own function, encoded and written in pieces.
 * The caller can stop such a save after the drawing or between pieces.
 */
#include "print/image_export.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "editor/selection/selection_clear.h"
#include "model/floor_levels.h"
#include "model/pick_lists.h"
#include "model/sheet_row_store.h"
#include "platform/number_text.h"
#include "print/image_file.h"
#include "print/print_figure_source.h"
#include "print/print_run.h"

namespace print {
namespace {

constexpr int32_t kSmallSide = 250;
constexpr int32_t kMediumSide = 400;
constexpr int32_t kWebSide = 300;
constexpr int32_t kMobileSide = 120;
constexpr double kScreenFactor = 1;
constexpr double kPrintFactor = 4;
// The largest size the boxes take: a picture is never made larger.
constexpr double kLargestTyped = 9999;

// The leading number of a typed size, as a whole pixel count; 0 outside what the boxes take.
int32_t TypedPixels(const std::string& text) {
    size_t used = 0;
    const std::optional<double> v = platform::LeadingNumber(text, used);
    // Written as a negated range test so that a NaN fails it too. 12.7 gives 12, while 0.5 and
    // 10000 give 0.
    if (!v || !(*v >= 1 && *v <= kLargestTyped)) return 0;
    return static_cast<int32_t>(*v);
}

// The figures draw the export's copy while the window is open, the open plan again afterwards.
class LentCopy {
  public:
    LentCopy(PrintFigureSource& source, editor::Editor& e, model::Plan& copy) : source_(source), e_(e) {
        source.Lend(&copy, &e.app);
    }
    ~LentCopy() { source_.Lend(&e_.plan, &e_.app); }
    LentCopy(const LentCopy&) = delete;
    LentCopy& operator=(const LentCopy&) = delete;

  private:
    PrintFigureSource& source_;
    editor::Editor& e_;
};

}  // namespace

std::unique_ptr<model::Plan> ExportCopy(const model::Plan& plan) {
    auto copy = std::make_unique<model::Plan>(plan);
    model::NoSheetRows rows;
    for (model::LayerIndex layer : {model::LayerGaisyu1, model::LayerGaisyu2, model::LayerGaisyu3}) {
        // Clearing the list first keeps elements that were already picked from being deleted along
        // with the generated ones.
        static_cast<void>(model::ClearPickList(*copy, layer));
        static_cast<void>(model::PickGenerated(*copy, layer));
        static_cast<void>(model::DeletePickList(*copy, rows, layer));
    }
    return copy;
}

MetaFileOptions ExportDisplay(const ImageExportOptions& o, int16_t floor) {
    MetaFileOptions m;
    m.floor = floor;
    m.gaikou = o.gaikou;
    m.sunpou = o.sunpou;
    m.yukamoyou = o.yukamoyou;
    m.yokaWhite = o.yokaWhite;
    m.texture = o.texture;
    m.tatami = o.tatami;
    m.typedSize = o.size == SizeOption::Typed;
    m.widthText = o.widthText;
    m.heightText = o.heightText;
    return m;
}

DrawnPicture DrawBySize(const ImageSizeInputs& in, const ImageExportOptions& o, int16_t floor) {
    const MetaFileOptions display = ExportDisplay(o, floor);
    switch (o.size) {
        case SizeOption::Screen:
            return {MakePrinterSizeHeimen(in, display, kScreenFactor), {}};
        case SizeOption::Print:
            return {MakePrinterSizeHeimen(in, display, kPrintFactor), {}};
        case SizeOption::Small:
            return {MakeSizeHeimen(in, display, kSmallSide, kSmallSide), {}};
        case SizeOption::Medium:
            return {MakeSizeHeimen(in, display, kMediumSide, kMediumSide), {}};
        case SizeOption::Typed: {
            const int32_t w = TypedPixels(o.widthText), h = TypedPixels(o.heightText);
            // The empty result carries a null image, which SavePicture reports as nothing to draw.
            if (w < 1 || h < 1) return {};
            return {MakeSizeHeimen(in, display, w, h), {}};
        }
        case SizeOption::Web:
            return {MakeSizeHeimen(in, display, kWebSide, kWebSide), {}};
        case SizeOption::MobileA:
        case SizeOption::MobileB:
        case SizeOption::MobileC: {
            MobilePicture mobile = MakeSizeHeimenForKeitai(in, display, kMobileSide, kMobileSide,
                                                           MobileLimit(static_cast<int16_t>(o.size)));
            // Copied before mobile is moved into the result; QImage shares its pixels, so the copy
            // is cheap.
            QImage image = mobile.image;
            return {image, std::move(mobile)};
        }
    }
    return {};
}

QSize PreviewPixels(const ImageExportOptions& o, int32_t side) {
    const int32_t w = TypedPixels(o.widthText), h = TypedPixels(o.heightText);
    // Another size option, or a box that does not read as 1 to 9999, gives the square. For a side
    // of 200, 400 x 300 gives 200 x 150, and 9999 x 1 gives 200 x 1 instead of a height of 0.
    if (o.size != SizeOption::Typed || w < 1 || h < 1) return QSize(side, side);
    // The longer side fills the box, the other at least a pixel.
    if (w >= h)
        return QSize(side, std::max<int32_t>(1, static_cast<int32_t>(std::lround(1.0 * side * h / w))));
    return QSize(std::max<int32_t>(1, static_cast<int32_t>(std::lround(1.0 * side * w / h))), side);
}

SaveResult SavePicture(const ImageSizeInputs& in, const ImageExportOptions& o, int16_t floor,
                       const std::filesystem::path& target, const SaveProgress& progress,
                       const std::function<DrawnPicture()>& draw) {
    // EMF leaves here: draw and progress are not used for it.
    if (o.fileType == FileType::Emf)
        return {false, MakeMetaFileHeimen(in.metafile, ExportDisplay(o, floor), target)};
    const DrawnPicture drawn = draw ? draw() : DrawBySize(in, o, floor);
    if (progress.drawn && !progress.drawn()) return {true, {}};
    if (drawn.image.isNull())
        return {false, platform::Error("the plan holds nothing to draw at this size: " + target.string())};
    std::string bytes;
    if (drawn.mobile) {
        // A mobile preset's picture comes with its file already made, so the slider and the chosen
        // file type do not touch it.
        bytes = drawn.mobile->file;
    } else {
        // The slider runs from 0 to 252 and the encoder's factor from 2 to 254: 0 becomes 2 and
        // JPEG quality 100, 252 becomes 254 and quality 0.
        platform::Result<std::string> encoded =
            EncodePicture(drawn.image, o.fileType, o.slider + 2, in.screenDpi);
        if (!encoded) return {false, platform::Error(encoded.error().message + ": " + target.string())};
        bytes = std::move(encoded.value());
    }
    // WritePictureFile answers a stop with an error as well; the flag lets the stop be returned as
    // one, without an error message.
    bool stopped = false;
    platform::Status written = WritePictureFile(target, bytes, [&](int percent) {
        if (progress.written && !progress.written(percent)) stopped = true;
        return !stopped;
    });
    if (stopped) return {true, {}};
    return {false, std::move(written)};
}

void CmdImageExport(editor::Editor& e, editor::Plugins& plugins) {
    ImageExportWindow* window = plugins.Lent<ImageExportWindow>();
    if (window == nullptr) return;
    editor::ClearAllSelect(e);
    PrintRun& run = plugins.Keep<PrintRun>();
    PrintFigureSource& source = plugins.Keep<PrintFigureSource>();
    std::unique_ptr<model::Plan> copy = ExportCopy(e.plan);
    // Declared after copy, so it is destroyed first and the figure source is back on the open plan
    // before the copy is freed.
    LentCopy lent(source, e, *copy);
    const MetaFileInputs metafile{*copy, e.app, plugins.PlanPainters(e.app), source, run, false, {}};
    const ImageSizeInputs inputs{metafile, plugins.Keep<WorkPicture>(), window->ScreenDpi()};
    window->ShowForFloor(inputs, static_cast<int16_t>(e.CurKai.value()));
}

}  // namespace print
