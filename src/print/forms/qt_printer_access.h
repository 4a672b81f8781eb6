#pragma once
// The current printer through Qt: the default print queue, else the first one, else Qt's PDF printer
// writing a file named after the open plan. Paper codes are Windows paper-size codes through QPageSize,
// the printable area is the page layout's paint rectangle at the printer's resolution.
#include <QPrinter>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

#include "print/printer_access.h"

namespace print {

class QtPrinterAccess final : public PrinterAccess {
  public:
    // pdfFile: where the PDF printer writes when there is no print queue; empty: a file named after
    // the plan (ProposeFileName).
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

    // The open plan's file, which the PDF printer's file is named after.
    void SetPlanFile(std::function<std::filesystem::path()> planFile) { planFile_ = std::move(planFile); }
    // The PDF printer's file named after the open plan, unless another name was given to it (by the
    // caller or in the print dialog). Nothing for a print queue.
    void ProposeFileName() const;

  private:
    std::filesystem::path pdfFile_;
    std::function<std::filesystem::path()> planFile_;
    mutable QString proposed_;
    mutable std::unique_ptr<QPrinter> printer_;
};

}  // namespace print
