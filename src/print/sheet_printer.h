#pragma once
// The current printer as the sheet window's printing needs it beyond its paper: the properties a print
// puts back, the print and page set-up dialogs on it, and a job of pages. The program lends the Qt
// printer's (print/forms); tests lend a recording one.
#include <cstdint>
#include <memory>

#include "platform/canvas.h"
#include "platform/result.h"

namespace print {

// The print dialog's flags, as the sheet window and the plan window's printer set-up ask for them.
inline constexpr uint32_t kPdPrintSetup = 0x40;
inline constexpr uint32_t kPdPageNums = 0x2;
inline constexpr uint32_t kPdNoPageNums = 0x8;
inline constexpr uint32_t kPdNoSelection = 0x4;
inline constexpr uint32_t kPdHidePrintToFile = 0x100000;

// What a print changes on the printer and puts back after it.
struct PrinterProperties {
    int16_t orientation = 0;
    int16_t paperSize = 0;
    // 1 monochrome, 2 colour.
    int16_t colorMode = 0;
    // Dots per inch.
    int16_t printQuality = 0;

    bool operator==(const PrinterProperties&) const = default;
};

// One print job: opened by the first output on its canvas, a page ended by NewPage, the job by End
// or thrown away by Abort, after which nothing of it reaches the queue or the file.
class PrintJob {
  public:
    virtual ~PrintJob() = default;
    // The printer's canvas: the paper's printable area, twips by default.
    virtual platform::Canvas& Canvas() = 0;
    virtual void NewPage() = 0;
    virtual platform::Status End() = 0;
    virtual void Abort() = 0;
};

class SheetPrinter {
  public:
    virtual ~SheetPrinter() = default;
    virtual PrinterProperties Properties() const = 0;
    // Each property the printer refuses is passed over.
    virtual void RestoreProperties(const PrinterProperties& saved) = 0;
    // A job on the current printer; an error when it cannot be started.
    virtual platform::Result<std::unique_ptr<PrintJob>> StartJob() = 0;
    // The print dialog on the current printer: pages minPage..maxPage offered, current..current
    // chosen (all of them when current is -1); a chosen range comes back in from and to. False on
    // cancel and when the printer cannot be opened.
    virtual bool ShowSheetPrintDialog(uint32_t flags, int16_t& from, int16_t& to, int16_t current) = 0;
    // Printer, paper, source and orientation; false on cancel.
    virtual bool ShowSheetPageSetup() = 0;
};

}  // namespace print
