#pragma once
// Printing the sheet window's books: the paper frame kept in step with the printer's paper, the pages
// of a book onto the printer, each over its paper frame inside a clip one pixel in from the printable
// area, and the toolbar's print and page set-up roads. Esc on the wait panel stops before the next page
// and throws the whole job away.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/sheet_store.h"
#include "platform/canvas.h"
#include "sheet/editor/sheet_window.h"

namespace sheet_editor {

inline constexpr std::string_view kPaperFrameLayer = "用紙枠";
inline constexpr std::string_view kPrintingMessage = "印刷中です．．． \r\n [ESC]キーで中止します。";
inline constexpr std::string_view kPrintStopped = "処理を中止しました。";
inline constexpr std::string_view kPrintFailed = "エラーが発生し処理を中止しました。";

// The paper frame file of a paper: the paper code, "L" when landscape, ".jxp"; A3 landscape "8L.jxp".
std::string PaperFrameFileName(int16_t paperCode, int16_t orientation);

// The print button follows whether there is a printer; with store the printer's paper goes into the
// work page's book, else the book's paper onto the printer; then the layer "用紙枠" is made anew from
// the frame file of the printer's paper under 用紙枠 of the data folder. A missing file leaves it
// empty; a failure turns the print button off and is logged.
void SetupPrinterInfo(SheetWindow& w, bool store);

// Pages from..to (1-based, inclusive) of the book, or the work page once when book is none. Failures
// and the user's stop are told by message; the printer's orientation, paper, colour and quality and
// the current layer are put back on every path.
void PrintOut(SheetWindow& w, model::SheetBookIndex book, int16_t fromPage, int16_t toPage);

// Whether a clip is selected into the printer's canvas.
struct PrintClip {
    bool selected = false;
};
enum class PrintClipMode {
    // The clip path (1, 1)-(W - 2, H - 2) in device pixels of the printable area, intersected with
    // the clip there is.
    Create,
    // The clip removed, when one is selected.
    Delete,
};
void SetPrintClip(SheetWindow& w, platform::Canvas& printer, PrintClip& clip, PrintClipMode mode);

// The toolbar's 印刷: the print dialog over the pages of the work page's book, then the print.
platform::Status PrintRoad(SheetWindow& w);
// The toolbar's 用紙: the book's paper onto the printer, the page set-up dialog, and when confirmed the
// paper frame and the book's paper from the printer; the window redrawn either way.
platform::Status YousiRoad(SheetWindow& w);

}  // namespace sheet_editor
