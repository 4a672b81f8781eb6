/*
 * Turns what is typed into the sheet's small boxes into stored values, parsing millimetres and
 * converting them to twips that must be in range. The site box handler is driven by the shared
 * PointerState: Enter advances it from the base length, and from the two other sides to the built
 * triangle, while Escape hides the boxes and steps back from the side lengths. The remaining
 * handlers filter keys or keep the grid on a usable pitch.
 */
#include "sheet/editor/sheet_value_boxes.h"

#include <cfloat>
#include <cmath>
#include <vector>

#include "platform/number_text.h"
#include "sheet/documents/site_figures.h"
#include "sheet/editor/sheet_pointer_steps.h"
#include "sheet/editor/sheet_site_tool.h"
#include "sheet/engine/sheet_groups.h"

namespace sheet_editor {
namespace {

constexpr double kTwipsPerMm = 1440.0 / 25.4;

void BoxBeep(SheetPointerWindow& pw) {
    pw.window.services.prompt.Beep();
}

// NaN fails as well, since both comparisons are then false.
bool LengthInRange(float length) {
    return length > 0 && length <= kMaxSiteLength;
}

void HideSiteRubber(SheetPointerWindow& pw) {
    SheetOverlayItems& o = pw.view.Overlay();
    for (size_t i = 0; i < o.Line1.size() && i < 3; ++i) o.Line1[i].visible = false;
}

}  // namespace

// The scale is a factor: 10000 mm at 0.01 is 100 mm on paper, about 5669 twips.
float SiteLengthTwips(double mm, float sheetScale) {
    return static_cast<float>(mm * static_cast<double>(sheetScale) * kTwipsPerMm);
}

int Text2_KeyPress(SheetPointerWindow& pw, int16_t k, int key, std::string_view text) {
    SheetWindowState& s = pw.state();
    if (key == kKeyEnter) {
        const std::optional<double> mm = platform::WholeNumberText(text);
        if (s.pointer.PointerState == SheetStateSiteStart) {
            // Text that is no number leaves the stored length as it was, so Enter then accepts an
            // earlier length still in range.
            if (mm) s.pointer.SiteLengths[0] = SiteLengthTwips(*mm, s.job.SheetScale);
            if (LengthInRange(s.pointer.SiteLengths[0])) {
                s.pointer.PointerState = SheetStateSiteBaseEnd;
                pw.view.HideSiteBox(k);
            } else {
                BoxBeep(pw);
            }
        } else if (s.pointer.PointerState == SheetStateSiteLengths ||
                   s.pointer.PointerState == SheetStateTriangleLengths) {
            const size_t mine = k == 0 ? 1 : 2;
            const size_t other = k == 0 ? 2 : 1;
            if (mm) s.pointer.SiteLengths[mine] = SiteLengthTwips(*mm, s.job.SheetScale);
            if (!LengthInRange(s.pointer.SiteLengths[mine])) {
                BoxBeep(pw);
            } else if (!(s.pointer.SiteLengths[other] > 0) ||
                       s.pointer.SiteLengths[1] + s.pointer.SiteLengths[2] <= s.pointer.SiteLengths[0]) {
                // The two sides must together be longer than the base, or no triangle closes: with
                // a base of 5000, sides of 3000 and 2000 reach only 5000, so the focus moves to
                // the other box. The same happens while the other side is unset.
                pw.view.FocusSiteBox(k == 0 ? 1 : 0);
            } else {
                s.pointer.NoSnap = true;
                if (!MakeSiteTriangle(pw)) {
                    BoxBeep(pw);
                } else {
                    pw.view.HideSiteBox(0);
                    pw.view.HideSiteBox(1);
                    HideSiteRubber(pw);
                    s.pointer.PointerState = SheetStateTriangle;
                }
            }
        }
        return 0;
    }
    if (key == kKeyEscape) {
        if (s.pointer.PointerState == SheetStateSiteStart) {
            pw.view.HideSiteBox(k);
        } else if (s.pointer.PointerState == SheetStateSiteLengths ||
                   s.pointer.PointerState == SheetStateTriangleLengths) {
            pw.view.HideSiteBox(0);
            pw.view.HideSiteBox(1);
            s.pointer.PointerState = s.pointer.PointerState == SheetStateTriangleLengths
                                         ? SheetStateTriangleApex
                                         : SheetStateSiteApex;
        }
        return 0;
    }
    return key;
}

int Text1_KeyPress(SheetPointerWindow& pw, int key) {
    if (key == kKeyEnter || key == kKeyLineFeed) return 0;
    // Codes from 0x8000 to 0xFFFF turn negative in 16 bits and pass: 0x82A0 becomes -32096. Enter
    // and line feed lie below the space too, so they must be caught first.
    if (static_cast<int16_t>(key) < ' ') return key;
    if (key >= '0' && key <= '9') return key;
    BoxBeep(pw);
    return 0;
}

std::optional<float> GridPitchOfText(std::string_view text) {
    const std::optional<double> mm = platform::WholeNumberText(text);
    if (!mm || !(*mm > 0) || !(*mm <= FLT_MAX)) return std::nullopt;
    const double twips = *mm * kTwipsPerMm;
    // Tested in double first, because a value beyond float's range must not be narrowed, and a
    // tiny one could narrow to 0.
    if (!(twips <= FLT_MAX) || !(static_cast<float>(twips) > 0)) return std::nullopt;
    return static_cast<float>(twips);
}

bool Text4_Change(SheetWindowState& s, std::string_view text) {
    const std::optional<float> pitch = GridPitchOfText(text);
    if (pitch) s.zoom.GridPitch = *pitch;
    return pitch.has_value();
}

std::string Text4_LostFocus(SheetWindowState& s, std::string_view text, std::string_view kept) {
    std::string shown(GridPitchOfText(text) ? text : kept);
    // When the kept text is no pitch either, the grid stays as it is.
    if (const std::optional<float> pitch = GridPitchOfText(shown)) s.zoom.GridPitch = *pitch;
    return shown;
}

int Text4_KeyPress(int key) {
    return key == kKeyEnter ? 0 : key;
}

}  // namespace sheet_editor
