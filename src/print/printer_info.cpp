/*
 * Asks the printer for its state, printable area and paper, and turns a missing answer into a
 * fixed result instead of an error. The area needs both the pixel box and the twips per pixel; the
 * paper size falls back on the paper code only when the printer reports no size.
 */
#include "print/printer_info.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/numbers.h"
#include "print/paper_size_table.h"

namespace print {

bool CheckPrinter(const PrinterAccess* printer, platform::Prompt& prompt) {
    if (printer != nullptr && printer->HasPrinter()) return true;
    prompt.Message(std::string(kPrinterUnreachable) + "\r\n" + std::string(kCheckThePrinter),
                   platform::PromptIcon::Error);
    return false;
}

PrintableArea GetPrintableArea(PrintRun& run, const PrinterAccess* printer, platform::Prompt& prompt) {
    const std::optional<PrinterPixels> px =
        printer != nullptr && printer->HasPrinter() ? printer->Pixels() : std::nullopt;
    // px is set only for a printer that is not null, so testing it also guards the pointer.
    const std::optional<TwipsPerPixel> tpp = px ? printer->PixelTwips() : std::nullopt;
    if (!px || !tpp) {
        if (!run.PrintableAreaWarned) {
            prompt.Message(kPrinterUnreachable, platform::PromptIcon::Warning);
            run.PrintableAreaWarned = true;
        }
        return {};
    }
    PrintableArea area;
    area.left = static_cast<float>(tpp->x * px->offsetX);
    area.top = static_cast<float>(tpp->y * px->offsetY);
    // The size is rounded to whole twips, the offset is not: at 2.4 twips per pixel, offset 3 and
    // 101 pixels give left 7.2, a width of 242 and right 249.2.
    area.right = area.left + static_cast<float>(platform::RoundHalfEven(tpp->x * px->horzRes));
    area.bottom = area.top + static_cast<float>(platform::RoundHalfEven(tpp->y * px->vertRes));
    run.PrintableAreaWarned = false;
    return area;
}

bool GetPaperSize(const PrinterAccess* printer, float& width, float& height) {
    if (printer == nullptr) return false;
    if (const std::optional<PaperTwips> reported = printer->PaperSizeTwips()) {
        width = static_cast<float>(reported->width);
        height = static_cast<float>(reported->height);
        return false;
    }
    const std::optional<int16_t> code = printer->PaperCode();
    if (!code) return false;
    if (const std::optional<PaperSizeRow> row = FindPaperSize(*code)) {
        if (row->unit == PaperUnit::NoSize) return false;
        width = static_cast<float>(PaperTwipsOf(row->width, row->unit));
        height = static_cast<float>(PaperTwipsOf(row->height, row->unit));
    }
    const std::optional<int16_t> orientation = printer->PaperOrientation();
    if (!orientation) return false;
    if (*orientation == sheet::kPaperLandscape) {
        // Kept because the next line overwrites width; 100 by 200 becomes 200 by 100, the old
        // width rounded as it turns into the height.
        const float oldWidth = width;
        width = height;
        height = static_cast<float>(platform::RoundHalfEven(oldWidth));
    }
    return true;
}

}  // namespace print
