#pragma once
// The one redraw of the sheet window: the ground the job asks for (a grey desk with the paper, its
// shadow, the grid and the printable area, or plain white), the paper frame, the current layer, the
// floating controls put back under the view's scale, the polygon being entered and the buttons that
// follow the sheet.
#include <string_view>

#include "platform/result.h"
#include "sheet/editor/sheet_window.h"

namespace sheet_editor {

// The ground's colours.
inline constexpr platform::Color kDeskColour = 0x646464;
inline constexpr platform::Color kPaperColour = 0xFFFFFF;
inline constexpr platform::Color kShadowColour = 0x323232;
inline constexpr platform::Color kFineGridColour = 0xFAFAFA;
inline constexpr platform::Color kCoarseGridColour = 0xDCDCDC;
inline constexpr platform::Color kPaperBorderColour = 0x000000;
inline constexpr platform::Color kPrintableColour = 0xC8C8C8;
inline constexpr platform::Color kPlainGround = 0xFFFFFF;
inline constexpr platform::Color kDebugGround = 0xE6F0F0;

// The paper as the page draws it: the page's origin is the printable area's top-left corner, so the
// paper's sheet starts at minus the printable area's offsets.
struct PaperOnPage {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};
PaperOnPage DrawnPaper(SheetWindow& w);

// A grid pass whose lines would lie closer than this many device pixels is left out.
inline constexpr double kMinGridPixels = 3.0;

// Does nothing while DrawLock is not 0. A failure of the page renderer comes back after DrawLock
// is restored; the floating controls, the polyline and the buttons never stop the redraw.
platform::Status AllDraw(SheetWindow& w);
// AllDraw for a step that goes on when it fails: the old picture stays, which the next redraw mends,
// and the failure is logged as `what`'s.
void RedrawOrLog(SheetWindow& w, std::string_view what);
// The books whose pages show and print over the paper frame: the previews, the site and the layout plans.
bool ShowsPaperFrame(int16_t mode);

}  // namespace sheet_editor
