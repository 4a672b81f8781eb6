/*
 * Drives the 3-D model build for a sheet window and writes one sheet layer to a bitmap file. The
 * build path clears the plan's plane count, registers a fresh builder that reports to the wait
 * panel when the output can make one, runs the freshness test and redraws. The bitmap path
 * measures the layer or the paper, sizes an off-screen canvas from that box, draws, encodes in
 * memory and saves. It changes the sheet's current layer and the print service's BitmapMagnify on
 * the way, so a scope object resets both.
 */
#include "sheet/editor/sheet_output_model.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <cmath>
#include <memory>
#include <string_view>

#include "model/sheet_layer_slots.h"
#include "platform/atomic_file.h"
#include "platform/canvas_painter.h"
#include "platform/numbers.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/editor/sheet_render_context.h"
#include "sheet/editor/sheet_view_zoom.h"
#include "sheet/engine/sheet_extents.h"
#include "sheet/engine/sheet_page_render.h"
#include "sheet/engine/sheet_text_codes.h"

namespace sheet_editor {
namespace {

// Margins arrive in millimetres while the canvas is scaled in twips: a margin of 10 mm becomes 10
// * 1440 / 25.4, about 566.9 twips.
constexpr double kBitmapTwipsPerMm = 1440.0 / 25.4;
constexpr double kBitmapMetresPerInch = 0.0254;

// The layer made current and the magnification set for the drawing, both given back on every exit.
class BitmapScope {
  public:
    BitmapScope(SheetWindow& w, model::SheetLayerIndex layer)
        : w_(w), before_(model::SetCurSheetLayer(w.plan.sheet, layer)) {}
    // The layer goes back to the index that SetCurSheetLayer returned in the constructor;
    // BitmapMagnify goes to 0, not to a saved value.
    ~BitmapScope() {
        model::SetCurSheetLayer(w_.plan.sheet, before_);
        w_.services.print.BitmapMagnify = 0;
    }
    BitmapScope(const BitmapScope&) = delete;
    BitmapScope& operator=(const BitmapScope&) = delete;

  private:
    SheetWindow& w_;
    model::SheetLayerIndex before_;
};

platform::Result<std::string> EncodeBitmap(const QImage& image, double dpi) {
    QImage picture = image.convertToFormat(QImage::Format_RGB888);
    // A BMP header holds its resolution in dots per metre: 96 dpi gives 96 / 0.0254 = 3779.5,
    // stored as 3780.
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / kBitmapMetresPerInch));
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(picture))
        return platform::Error("the bitmap could not be encoded: " + writer.errorString().toStdString());
    // The size is passed explicitly because the encoded bytes can hold zeros, which would end a
    // plain C string early.
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace

void SheetBuildEvents::Begin() {
    w_.view.SetWaitMessage(kBuildingMessage);
    w_.view.ShowWaitPanel(true);
}

// The new value is set before the events are let through, so the wait panel can repaint while the
// build is still running. The percentage is only read, never changed.
void SheetBuildEvents::Progress(int16_t& percent) {
    w_.view.SetWaitPercent(percent);
    w_.view.LetEventsThrough();
}

void SheetBuildEvents::Done(bool& success) {
    w_.view.ShowWaitPanel(false);
    if (!success) w_.services.prompt.Message(kBuildFailedMessage, platform::PromptIcon::Error);
}

void Update3DModelIfChanged(SheetWindow& w) {
    // Without an output model there is nothing to test or build, and the call quietly does
    // nothing.
    if (w.services.output == nullptr) return;
    print::FreshnessHost host;
    host.setBusy = [&w](bool busy) { w.view.SetBusy(busy); };
    host.letEventsThrough = [&w] { w.view.LetEventsThrough(); };
    host.calcRitumenExtents = w.services.calcRitumenExtents;
    print::Update3DModelIfChanged(*w.services.output, w.plan, host);
}

platform::Status Command2_Click(SheetWindow& w) {
    w.plan.wide.PlaneCount = 0;
    print::OutputModel* output = w.services.output;
    if (output != nullptr && output->makeBuilder) {
        // The listener is handed over as a raw pointer to this local object, while the builder is
        // shared with the output and may live longer. It must therefore be detached before this
        // block ends.
        SheetBuildEvents events(w);
        std::shared_ptr<print::OutputBuilder> g3Ddata = output->makeBuilder();
        g3Ddata->SetListener(&events);
        print::SetPrintTDClass(*output, g3Ddata);
        Update3DModelIfChanged(w);
        // The window stops hearing the builder it leaves registered.
        g3Ddata->SetListener(nullptr);
    } else {
        Update3DModelIfChanged(w);
    }
    // The returned status is the redraw's alone; a failed build reaches the user through
    // SheetBuildEvents::Done.
    return AllDraw(w);
}

platform::Result<BitmapScale> CadToBMP(SheetWindow& w, const BitmapRequest& request) {
    model::SheetStore& store = w.plan.sheet;
    BitmapScope scope(w, request.layer);
    model::BoundingBox box;
    if (request.paperMode == 1) {
        box = FitExtents(w);
    } else {
        sheet::GetSheetLayerExtent(store, request.layer, box);
    }
    BitmapScale out;
    // A box without width or height skips the drawing: no file is written, drawn stays false and
    // the sizes stay 0.
    if (box.min.x < box.max.x && box.min.y < box.max.y) {
        const double magnify = request.magnify > 0 ? request.magnify : 1;
        const double mx = request.marginX * kBitmapTwipsPerMm;
        const double my = request.marginY * kBitmapTwipsPerMm;
        w.services.print.BitmapMagnify = static_cast<float>(magnify);
        const double wTwips = platform::RoundHalfEven(2 * mx + (static_cast<double>(box.max.x) - box.min.x));
        const double hTwips = platform::RoundHalfEven(2 * my + (static_cast<double>(box.max.y) - box.min.y));
        const double twipsX = w.view.TwipsPerPixelX();
        const double twipsY = w.view.TwipsPerPixelY();
        // In paper mode 1 the scale grows by the twips of one screen pixel, for example 15; in
        // mode 0 nothing is added.
        const double padX = request.paperMode * twipsX;
        const double padY = request.paperMode * twipsY;
        // The magnification enters the pixel count but not the scale below: 3000 twips at magnify
        // 2 and 15 twips per pixel give 400 pixels, so each covers 7.5 twips of the sheet. At
        // least one pixel is kept in each direction.
        out.pixelWidth = std::max(1, platform::Round32(wTwips * magnify / twipsX));
        out.pixelHeight = std::max(1, platform::Round32(hTwips * magnify / twipsY));
        const double dpi = 1440.0 / twipsX;
        platform::ImageCanvas picture(QSize(out.pixelWidth, out.pixelHeight), 0xFFFFFF, dpi);
        picture.SetBackColor(0xFFFFFF);
        picture.SetForeColor(0xFFFFFF);
        picture.SetScaleMode(platform::ScaleUnits::Twips);
        out.scaleWidth = static_cast<float>(std::trunc(padX + wTwips));
        out.scaleHeight = static_cast<float>(std::trunc(padY + hTwips));
        out.scaleLeft = static_cast<float>(std::trunc(box.min.x - mx));
        out.scaleTop = static_cast<float>(std::trunc(box.min.y - my));
        picture.SetScaleWidth(out.scaleWidth);
        picture.SetScaleHeight(out.scaleHeight);
        picture.SetScaleLeft(out.scaleLeft);
        picture.SetScaleTop(out.scaleTop);
        picture.Cls();
        sheet::SheetTextCodes codes(w.plan, w.services.company, &w.services.formulas);
        const sheet::SheetRenderContext context = SheetRenderContextOf(w, codes);
        KEST_TRY(sheet::DrawSheetLayer(picture, context, request.layer));
        // The picture is encoded completely before the file is touched, so an encoding error
        // leaves an existing file as it was.
        platform::Result<std::string> bytes = EncodeBitmap(picture.Image(), dpi);
        if (!bytes) return bytes.error();
        KEST_TRY(platform::AtomicSaveBytes(request.fileName, bytes.value()));
        out.drawn = true;
    }
    w.view.LetEventsThrough();
    return out;
}

}  // namespace sheet_editor
