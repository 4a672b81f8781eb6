#pragma once
// A book's printer paper: the set-up string kept with the book, its display name, and keeping the
// book and the printer in step.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/sheet_store.h"

namespace sheet {

inline constexpr int16_t kPaperPortrait = 1;
inline constexpr int16_t kPaperLandscape = 2;

// The printer's paper (device-mode paper codes) and orientation.
class PaperPrinter {
  public:
    virtual ~PaperPrinter() = default;
    virtual int16_t PaperSize() const = 0;
    virtual int16_t Orientation() const = 0;
    // False when the printer does not accept the value; it then stays as it was.
    virtual bool SetPaperSize(int16_t code) = 0;
    virtual bool SetOrientation(int16_t orientation) = 0;
};

enum class PaperSync { ApplyToPrinter, StoreFromPrinter };

// The paper code with at least three digits followed by the orientation digit: "0091" for A4 portrait.
std::string FormatPaperSetup(int16_t paperSize, int16_t orientation);
// The Japanese display name of a set-up, with " 縦" or " 横" for the orientation; "" for "".
std::string GetPaperSetupName(std::string_view setup);
// Book -1 does nothing. Applying never fails: a value the printer refuses is skipped.
void SyncSheetBookPaper(model::SheetStore& store, model::SheetBookIndex book, PaperSync direction,
                        PaperPrinter& printer);

}  // namespace sheet
