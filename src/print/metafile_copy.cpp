/*
 * Copies the current floor to the clipboard in two forms made by the same drawing routine.
 * CopyFloorAsMetafile sets the display options, records the metafile against the plan canvas,
 * reads the drawn bounds from its header, and draws again into an image that covers just those
 * bounds. Two guards hold the plan canvas's scale and the run's zoom for the whole copy, so both
 * drawings work with the same zoom and every return puts the values back.
 */
#include "print/metafile_copy.h"

#include <QSize>
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "editor/editor_view.h"
#include "model/ini_helpers.h"
#include "platform/canvas.h"
#include "platform/canvas_painter.h"
#include "platform/prompt.h"
#include "print/metafile_canvas.h"
#include "print/print_figure_source.h"
#include "print/print_run.h"

namespace print {
namespace {

// The plan canvas's scale and the pointer, as they were.
class KeptPlanCanvas {
  public:
    // The scale is read in the initialisers, before anything can change it. The pointer's earlier
    // shape is not kept; the destructor sets the default one.
    KeptPlanCanvas(editor::EditorView& view, platform::Canvas& canvas)
        : view_(view),
          canvas_(canvas),
          left_(canvas.ScaleLeft()),
          top_(canvas.ScaleTop()),
          width_(canvas.ScaleWidth()),
          height_(canvas.ScaleHeight()) {
        view.SetPointer(editor::PointerShape::Wait);
    }
    ~KeptPlanCanvas() {
        canvas_.SetScaleLeft(left_);
        canvas_.SetScaleTop(top_);
        canvas_.SetScaleWidth(width_);
        canvas_.SetScaleHeight(height_);
        view_.SetPointer(editor::PointerShape::Default);
    }
    KeptPlanCanvas(const KeptPlanCanvas&) = delete;
    KeptPlanCanvas& operator=(const KeptPlanCanvas&) = delete;

  private:
    editor::EditorView& view_;
    platform::Canvas& canvas_;
    float left_, top_, width_, height_;
};

// The zoom of the drawing is the plan window's for the copy, and the run's own again afterwards.
class KeptZoom {
  public:
    // The old zoom is saved by the initialisers before the body overwrites it.
    KeptZoom(sheet::FigureSettings& figures, double zoomX, double zoomY)
        : figures_(figures), x_(figures.ZoomX), y_(figures.ZoomY) {
        figures.ZoomX = zoomX;
        figures.ZoomY = zoomY;
    }
    ~KeptZoom() {
        figures_.ZoomX = x_;
        figures_.ZoomY = y_;
    }
    // A copy would write the old zoom back a second time, at the end of its own life.
    KeptZoom(const KeptZoom&) = delete;
    KeptZoom& operator=(const KeptZoom&) = delete;

  private:
    sheet::FigureSettings& figures_;
    double x_, y_;
};

// The header's bounds of what was drawn, inclusive, as a picture's place and size; the plan canvas's
// size when nothing was drawn. A side is at most 8192 pixels.
struct EmfBounds {
    int32_t left = 0, top = 0;
    QSize size;
};

// An enhanced metafile's header starts with two 32-bit fields, so the bounds lie at bytes 8 to 23
// as left, top, right and bottom, low byte first. Both ends are inclusive: left 10 and right 109
// make a width of 100. Data too short for them gives the fallback size.
EmfBounds BoundsOf(const std::string& emf, QSize fallback) {
    constexpr size_t kBoundsAt = 8;
    constexpr int32_t kLargest = 8192;
    if (emf.size() < kBoundsAt + 16) return {0, 0, fallback};
    int32_t v[4];
    for (size_t i = 0; i < 4; ++i) {
        uint32_t u = 0;
        for (size_t b = 0; b < 4; ++b)
            u |= static_cast<uint32_t>(static_cast<unsigned char>(emf[kBoundsAt + 4 * i + b])) << (8 * b);
        v[i] = static_cast<int32_t>(u);
    }
    // A right edge before the left, or a bottom above the top, marks bounds that hold nothing.
    if (v[2] < v[0] || v[3] < v[1]) return {0, 0, fallback};
    // In 64 bits, because the difference of two 32-bit edges plus one can overflow 32.
    const int64_t w = int64_t{v[2]} - v[0] + 1, h = int64_t{v[3]} - v[1] + 1;
    return {v[0], v[1],
            QSize(static_cast<int>(std::min<int64_t>(w, kLargest)),
                  static_cast<int>(std::min<int64_t>(h, kLargest)))};
}

}  // namespace

bool ScreenShowsDimensions(const model::App& app) {
    // A setting that was never stored reads as "0", so dimensions are off.
    const std::string text = app.settings.Get("BRASKO2", "Zumen", "DispHeimenSunpou", "0");
    return model::WholeNumber16Or(text, 0) != 0;
}

platform::Status CopyFloorAsMetafile(editor::Editor& e, editor::Plugins& plugins) {
    PrintRun& run = plugins.Keep<PrintRun>();
    PrintFigureSource& source = plugins.Keep<PrintFigureSource>();
    sheet::FigureSettings& figures = run.FigureSettings;
    const model::EnvSettings& env = e.app.env;
    // The exterior goes with the first floor only.
    figures.FigDispGaikou = e.CurKai == model::kFloor1;
    figures.FigDispSunpou = ScreenShowsDimensions(e.app);
    figures.FigYanesen = true;
    figures.FigDispHasira = true;
    source.figureDisplay.FigDispYukamoyou = env.EnvDispYukamoyou != 0;
    source.figureDisplay.FigDispTatami = env.EnvDispTatamimoyou != 0;
    source.figureDisplay.FigYokaWhite = env.EnvDispYokaWhite;
    source.figureDisplay.FigDispTexture = env.EnvDispTexture;

    platform::Canvas& plan = e.view.PlanCanvas();
    KeptPlanCanvas kept(e.view, plan);
    const planview::DrawContext& screen = e.view.PlanContext();
    KeptZoom zoom(figures, screen.ZoomX, screen.ZoomY);
    const int16_t floor = static_cast<int16_t>(e.CurKai.value() - 1);

    // Declared outside the block so that the bytes survive the recorder. The block's end also
    // gives the plan canvas its kept-image switch back before the second drawing.
    std::string emf;
    {
        ReferencePicture reference{plan};
        MetaFileCanvas canvas;
        canvas.InitMetaFile(reference);
        figures.FigHeimenScale10 = 1000;
        source.DrawHeimenToCanvas(*canvas.hdc(), floor, 1.0f);
        emf = canvas.GetMetaFileHDC();
    }
    // The same drawing as a picture of what the metafile frames: its bounds, in pixels of the plan canvas
    // whose origin the recording put at plan 0, 0.
    const EmfBounds bounds = BoundsOf(emf, QSize(plan.PixelWidth(), plan.PixelHeight()));
    const float width = static_cast<float>(static_cast<int32_t>(plan.ScaleWidth()));
    const float height = static_cast<float>(static_cast<int32_t>(plan.ScaleHeight()));
    // Plan units per pixel: a scale width of 20000 over 1000 pixels gives 20, so bounds starting
    // at pixel 10 and 100 wide cover plan 200 to 2200.
    const double mmX = width / plan.PixelWidth(), mmY = height / plan.PixelHeight();
    platform::ImageCanvas picture(bounds.size, 0xFFFFFF, plan.Device().Dpi().x());
    // The far corner comes from the limited size, so a drawing over 8192 pixels is cut off at the
    // right or bottom instead of being squeezed.
    picture.Scale(static_cast<float>(bounds.left * mmX), static_cast<float>(bounds.top * mmY),
                  static_cast<float>((bounds.left + bounds.size.width()) * mmX),
                  static_cast<float>((bounds.top + bounds.size.height()) * mmY));
    picture.SetFont(plan.Font());
    source.DrawHeimenToCanvas(picture, floor, 1.0f);

    MetafileClipboard* clipboard = plugins.Lent<MetafileClipboard>();
    // Without a lent clipboard the copy ends as an error, and takes the same message path as a
    // failed Put.
    platform::Status status = clipboard != nullptr ? clipboard->Put(emf, picture.Image())
                                                   : platform::Status(platform::Error("no clipboard"));
    if (!status) static_cast<void>(e.app.prompt.Message("Err", platform::PromptIcon::None));
    return status;
}

}  // namespace print
