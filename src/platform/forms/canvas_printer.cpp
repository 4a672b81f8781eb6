/*
 * Gives the canvas the printer's measures and page breaks; the pixel size is the layout's paint
 * rectangle, the twips size the whole sheet.
 */
#include "platform/forms/canvas_printer.h"

#include <QPageLayout>

#include "platform/canvas_log.h"

namespace platform {

QSize PrinterDevice::PixelSize() const {
    return printer_.pageLayout().paintRectPixels(printer_.resolution()).size();
}

QPointF PrinterDevice::Dpi() const {
    return QPointF(printer_.resolution(), printer_.resolution());
}

QSizeF PrinterDevice::PaperTwips() const {
    QSizeF mm = printer_.pageLayout().fullRect(QPageLayout::Millimeter).size();
    // 1440 twips to the inch: 210 mm gives about 11906.
    return QSizeF(mm.width() * 1440 / 25.4, mm.height() * 1440 / 25.4);
}

void PrinterDevice::NewPage() {
    // QPrinter breaks a page only while a painter is active on it.
    Painter();
    printer_.newPage();
}

void PrinterCanvas::NewPage() {
    if (Log()) Log()->Add("NewPage");
    device.NewPage();
}

void PrinterCanvas::EndDoc() {
    if (Log()) Log()->Add("EndDoc");
    device.EndDoc();
}

}  // namespace platform
