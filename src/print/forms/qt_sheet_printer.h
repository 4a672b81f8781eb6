#pragma once
// The sheet window's printing on the Qt printer of the run: Qt's print and page set-up dialogs act on
// that QPrinter itself, so the printer, paper, orientation, copies, duplex, colour, quality and source
// they set stay on it until a print and its restore; a print job draws on it through a PrinterCanvas.
#include <QPrinter>
#include <cstdint>
#include <memory>

#include "print/forms/qt_printer_access.h"
#include "print/sheet_printer.h"

class QWidget;

namespace print {

// Pages from..to offered, current..current chosen (all pages when current is -1), no selection, print
// to file only for the PDF printer; kPdPrintSetup shows no range. A chosen range comes back in from and
// to. False on cancel and when the printer is not valid.
bool ShowSheetPrintDialog(QWidget* owner, QPrinter& printer, uint32_t flags, int16_t& fromPage,
                          int16_t& toPage, int16_t currentPage);
// Printer, paper, source and orientation; the margins stay zero. False on cancel or without a printer.
bool ShowSheetPageSetup(QWidget* owner, QPrinter& printer);

class QtSheetPrinter final : public SheetPrinter {
  public:
    // The printer of the run, which the dialogs change and the jobs draw on; without it there is none.
    void Attach(QtPrinterAccess* access) { access_ = access; }

    PrinterProperties Properties() const override;
    void RestoreProperties(const PrinterProperties& saved) override;
    platform::Result<std::unique_ptr<PrintJob>> StartJob() override;
    // The dialogs are owned by the active window.
    bool ShowSheetPrintDialog(uint32_t flags, int16_t& fromPage, int16_t& toPage,
                              int16_t currentPage) override;
    bool ShowSheetPageSetup() override;

  private:
    QtPrinterAccess* access_ = nullptr;
};

}  // namespace print
