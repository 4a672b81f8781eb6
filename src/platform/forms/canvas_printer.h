#pragma once
// The printer as a canvas: twips by default, its outer size the paper, pages ended by NewPage and
// the document by EndDoc.
#include <QPrinter>

#include "platform/canvas_painter.h"

namespace platform {

class PrinterDevice final : public PainterDevice {
  public:
    explicit PrinterDevice(QPrinter& printer) : printer_(printer) {}
    ~PrinterDevice() override { EndPainting(); }

    DeviceKind Kind() const override { return DeviceKind::Printer; }
    QSize PixelSize() const override;
    QPointF Dpi() const override;
    QSizeF PaperTwips() const override;

    void NewPage();
    void EndDoc() { EndPainting(); }

  protected:
    QPaintDevice& Surface() override { return printer_; }

  private:
    QPrinter& printer_;
};

namespace detail {
struct PrinterCanvasDevice {
    PrinterDevice device;
};
}  // namespace detail

class PrinterCanvas : private detail::PrinterCanvasDevice, public Canvas {
  public:
    explicit PrinterCanvas(QPrinter& printer, CanvasLog* log = nullptr)
        : detail::PrinterCanvasDevice{PrinterDevice(printer)}, Canvas(device, log) {}

    void NewPage();
    void EndDoc();
};

}  // namespace platform
