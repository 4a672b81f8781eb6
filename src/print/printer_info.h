#pragma once
// What the sheet window and the print preview ask of the current printer: can it be reached, where
// can it print, how large is its paper. Each catches every printer failure itself. None is lent the
// printer when the program has none to lend; that counts as a printer that cannot be reached.
#include <string_view>

#include "platform/prompt.h"
#include "print/print_run.h"
#include "print/printer_access.h"

namespace print {

inline constexpr std::string_view kPrinterUnreachable = "プリンタにアクセスできません。";
inline constexpr std::string_view kCheckThePrinter = "プリンタが印刷可能か確認してください。";

// Corners of the printable area in twips of the paper as oriented.
struct PrintableArea {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// False, after the two-line message with the stop icon, when the printer cannot be reached.
bool CheckPrinter(const PrinterAccess* printer, platform::Prompt& prompt);

// Four zeros when the printer cannot be asked; the warning shows at the first failure after a
// success (or the run's start) only.
PrintableArea GetPrintableArea(PrintRun& run, const PrinterAccess* printer, platform::Prompt& prompt);

// The paper as the printer reports it (result false); else, result true, the size of its paper code
// in PaperSizeTable, exchanged in landscape. A code of no size, or a printer that cannot be asked
// for its code, gives false with the sizes left as they were, as does a code missing from the table.
bool GetPaperSize(const PrinterAccess* printer, float& width, float& height);

}  // namespace print
