#pragma once
// The current printer through Qt: the default print queue, else the first one, else Qt's PDF printer
// writing a file. Paper codes are Windows paper-size codes through QPageSize, the printable area is the
// page layout's paint rectangle at the printer's resolution.
#include <QPrinter>
#include <filesystem>
#include <memory>

#include "print/printer_access.h"

namespace print {

class QtPrinterAccess final : public PrinterAccess {
  public:
    // pdfFile: where the PDF printer writes when there is no print queue.
    explicit QtPrinterAccess(std::filesystem::path pdfFile = {});
    ~QtPrinterAccess() override;
    QtPrinterAccess(const QtPrinterAccess&) = delete;
    QtPrinterAccess& operator=(const QtPrinterAccess&) = delete;

    bool HasPrinter() const override;
    std::optional<int16_t> PaperCode() const override;
    std::optional<int16_t> PaperOrientation() const override;
    std::optional<PaperTwips> PaperSizeTwips() const override;
    std::optional<PrinterPixels> Pixels() const override;
    std::optional<TwipsPerPixel> PixelTwips() const override;
    bool SetPaperSize(int16_t code) override;
    bool SetOrientation(int16_t orientation) override;

    // The printer, chosen on first use.
    QPrinter& Printer() const;

  private:
    std::filesystem::path pdfFile_;
    mutable std::unique_ptr<QPrinter> printer_;
};

}  // namespace print
