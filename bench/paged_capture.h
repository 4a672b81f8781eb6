#pragma once
// A sheet printer whose print jobs keep what each page is handed, page by page, keeping texts and the
// clip changes: the primitives a print benchmark's peer replays onto QPdfWriter.
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "platform/canvas.h"
#include "platform/canvas_device.h"
#include "platform/result.h"
#include "primitive_capture.h"
#include "print/sheet_printer.h"

namespace bench_support {

// A printer device whose every page is a CaptureDevice of its own, keeping the clip changes; a page
// begins with the clip the one before ended with, as the printer's painter does.
class PagedCapture final : public platform::CanvasDevice {
  public:
    PagedCapture(QSize pagePixels, double dpi) : size_(pagePixels), dpi_(dpi) { NewPage(); }
    void NewPage() {
        pages.emplace_back(size_, dpi_, platform::DeviceKind::Printer);
        pages.back().keepTexts = true;
        pages.back().keepClips = true;
        if (clip_) {
            pages.back().SetClip(clip_);
            pages.back().clipsHanded = 0;
        }
    }
    void Restart() {
        pages.clear();
        clip_.reset();
        NewPage();
    }
    platform::DeviceKind Kind() const override { return platform::DeviceKind::Printer; }
    QSize PixelSize() const override { return size_; }
    QPointF Dpi() const override { return {dpi_, dpi_}; }
    void StrokePath(const QPainterPath& path, const platform::Pen& pen, float miter,
                    platform::RasterOp op) override {
        pages.back().StrokePath(path, pen, miter, op);
    }
    void FillPath(const QPainterPath& path, const platform::Brush& brush, platform::BkMode mode,
                  platform::Color back, platform::RasterOp op) override {
        pages.back().FillPath(path, brush, mode, back, op);
    }
    void DrawText(const platform::TextRun& run, platform::RasterOp op) override {
        pages.back().DrawText(run, op);
    }
    void DrawImage(const platform::ImageBlit& blit) override { pages.back().DrawImage(blit); }
    void SetClip(const std::optional<QPainterPath>& clip) override {
        clip_ = clip;
        pages.back().SetClip(clip);
    }
    void Clear(platform::Color colour) override { pages.back().Clear(colour); }

    std::vector<CaptureDevice> pages;

  private:
    QSize size_;
    double dpi_;
    std::optional<QPainterPath> clip_;
};

class CaptureJob final : public print::PrintJob {
  public:
    explicit CaptureJob(PagedCapture& device) : canvas_(device), device_(device) {}
    platform::Canvas& Canvas() override { return canvas_; }
    void NewPage() override { device_.NewPage(); }
    platform::Status End() override { return {}; }
    void Abort() override {}

  private:
    platform::Canvas canvas_;
    PagedCapture& device_;
};

class CapturePrinter final : public print::SheetPrinter {
  public:
    CapturePrinter(QSize pagePixels, double dpi) : device(pagePixels, dpi) {}
    print::PrinterProperties Properties() const override { return {}; }
    void RestoreProperties(const print::PrinterProperties&) override {}
    platform::Result<std::unique_ptr<print::PrintJob>> StartJob() override {
        return std::unique_ptr<print::PrintJob>(std::make_unique<CaptureJob>(device));
    }
    bool ShowSheetPrintDialog(uint32_t, int16_t&, int16_t&, int16_t) override { return false; }
    bool ShowSheetPageSetup() override { return false; }
    PagedCapture device;
};

// The pages drawn straight onto a PDF file through QPdfWriter, setting the clip wherever it changed.
inline void ReplayOntoPdf(const std::vector<CaptureDevice>& pages, const QString& file,
                          const QPageLayout& layout, int dpi) {
    QPdfWriter writer(file);
    writer.setPageLayout(layout);
    writer.setResolution(dpi);
    QPainter p(&writer);
    const QRect area(QPoint(0, 0), pages.empty() ? QSize() : pages.front().PixelSize());
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) writer.newPage();
        p.setClipping(false);
        pages[i].Replay(p, area);
    }
    p.end();
}

}  // namespace bench_support
