#pragma once
// The printer as printing's logic sees it: whether there is one, its paper and orientation, the paper
// as oriented in twips, and the printable area in device pixels. The program lends the Qt printer
// (print/forms) to the registry; tests lend a fake. Every question may fail (no printer installed, a
// driver that refuses): a failed one answers none.
#include <cstdint>
#include <optional>

#include "sheet/engine/sheet_paper.h"

namespace print {

// The printable area: its offsets from the paper's top-left corner and its size, in device pixels.
struct PrinterPixels {
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    int32_t horzRes = 0;
    int32_t vertRes = 0;
};

struct TwipsPerPixel {
    double x = 0;
    double y = 0;
};

struct PaperTwips {
    int32_t width = 0;
    int32_t height = 0;
};

class PrinterAccess : public sheet::PaperPrinter {
  public:
    // False when the printer's device cannot be had.
    virtual bool HasPrinter() const = 0;
    // The Windows paper-size code of the paper and the orientation (1 portrait, 2 landscape).
    virtual std::optional<int16_t> PaperCode() const = 0;
    virtual std::optional<int16_t> PaperOrientation() const = 0;
    // The paper in whole twips as the printer is oriented.
    virtual std::optional<PaperTwips> PaperSizeTwips() const = 0;
    virtual std::optional<PrinterPixels> Pixels() const = 0;
    virtual std::optional<TwipsPerPixel> PixelTwips() const = 0;

    // The book's paper set-up keeps 0 and portrait for a printer that cannot be asked.
    int16_t PaperSize() const final { return PaperCode().value_or(0); }
    int16_t Orientation() const final { return PaperOrientation().value_or(sheet::kPaperPortrait); }
};

}  // namespace print
