#pragma once
// A printer whose every answer the test sets; an answer left empty is a failing question.
#include <optional>

#include "print/printer_access.h"

namespace print_testing {

class FakePrinter final : public print::PrinterAccess {
  public:
    bool HasPrinter() const override { return present; }
    std::optional<int16_t> PaperCode() const override { return code; }
    std::optional<int16_t> PaperOrientation() const override { return orientation; }
    std::optional<print::PaperTwips> PaperSizeTwips() const override { return reported; }
    std::optional<print::PrinterPixels> Pixels() const override { return pixels; }
    std::optional<print::TwipsPerPixel> PixelTwips() const override { return twips; }
    bool SetPaperSize(int16_t c) override { return (code = c), true; }
    bool SetOrientation(int16_t o) override { return (orientation = o), true; }

    // 600 dpi A4 portrait that reports no size of its own.
    bool present = true;
    std::optional<int16_t> code = 9;
    std::optional<int16_t> orientation = 1;
    std::optional<print::PaperTwips> reported;
    std::optional<print::PrinterPixels> pixels = print::PrinterPixels{100, 100, 4760, 6814};
    std::optional<print::TwipsPerPixel> twips = print::TwipsPerPixel{2.4, 2.4};
};

}  // namespace print_testing
