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

bool LengthInRange(float length) {
    return length > 0 && length <= kMaxSiteLength;
}

void HideSiteRubber(SheetPointerWindow& pw) {
    SheetOverlayItems& o = pw.view.Overlay();
    for (size_t i = 0; i < o.Line1.size() && i < 3; ++i) o.Line1[i].visible = false;
}

// A guide caption without its spaces, read as a whole number; 0 when it is none.
int32_t CaptionValue(const std::string& caption) {
    std::string digits;
    for (char c : caption)
        if (c != ' ') digits += c;
    const std::optional<int32_t> v = [&]() -> std::optional<int32_t> {
        if (digits.empty()) return std::nullopt;
        for (char c : digits)
            if (c < '0' || c > '9') return std::nullopt;
        if (digits.size() > 9) return std::nullopt;
        return static_cast<int32_t>(std::stol(digits));
    }();
    return v.value_or(0);
}

std::string GuideText(int32_t value) {
    return " " + std::to_string(value) + " ";
}

}  // namespace

float SiteLengthTwips(double mm, float sheetScale) {
    return static_cast<float>(mm * static_cast<double>(sheetScale) * kTwipsPerMm);
}

int Text2_KeyPress(SheetPointerWindow& pw, int16_t k, int key, std::string_view text) {
    SheetWindowState& s = pw.state();
    if (key == kKeyEnter) {
        const std::optional<double> mm = platform::WholeNumberText(text);
        if (s.PointerState == SheetStateSiteStart) {
            if (mm) s.SiteLengths[0] = SiteLengthTwips(*mm, s.SheetScale);
            if (LengthInRange(s.SiteLengths[0])) {
                s.PointerState = SheetStateSiteBaseEnd;
                pw.view.HideSiteBox(k);
            } else {
                BoxBeep(pw);
            }
        } else if (s.PointerState == SheetStateSiteLengths || s.PointerState == SheetStateTriangleLengths) {
            const size_t mine = k == 0 ? 1 : 2;
            const size_t other = k == 0 ? 2 : 1;
            if (mm) s.SiteLengths[mine] = SiteLengthTwips(*mm, s.SheetScale);
            if (!LengthInRange(s.SiteLengths[mine])) {
                BoxBeep(pw);
            } else if (!(s.SiteLengths[other] > 0) ||
                       s.SiteLengths[1] + s.SiteLengths[2] <= s.SiteLengths[0]) {
                pw.view.FocusSiteBox(k == 0 ? 1 : 0);
            } else {
                s.NoSnap = true;
                if (!MakeSiteTriangle(pw)) {
                    BoxBeep(pw);
                } else {
                    pw.view.HideSiteBox(0);
                    pw.view.HideSiteBox(1);
                    HideSiteRubber(pw);
                    s.PointerState = SheetStateTriangle;
                }
            }
        }
        return 0;
    }
    if (key == kKeyEscape) {
        if (s.PointerState == SheetStateSiteStart) {
            pw.view.HideSiteBox(k);
        } else if (s.PointerState == SheetStateSiteLengths || s.PointerState == SheetStateTriangleLengths) {
            pw.view.HideSiteBox(0);
            pw.view.HideSiteBox(1);
            s.PointerState =
                s.PointerState == SheetStateTriangleLengths ? SheetStateTriangleApex : SheetStateSiteApex;
        }
        return 0;
    }
    return key;
}

int Text1_KeyPress(SheetPointerWindow& pw, int key) {
    if (key == kKeyEnter || key == kKeyLineFeed) return 0;
    if (static_cast<int16_t>(key) < ' ') return key;
    if (key >= '0' && key <= '9') return key;
    BoxBeep(pw);
    return 0;
}

std::optional<std::string> Text1_Change(SheetPointerWindow& pw, SetbackGuideLabels* guides,
                                        std::string_view tag, std::string_view text) {
    if (tag.empty() || guides == nullptr) return std::nullopt;
    const std::optional<double> read = platform::WholeNumberText(tag);
    if (!read) return std::nullopt;
    const auto guide = static_cast<int16_t>(*read);
    if (guide < 0 || guide >= guides->GuideCount()) return std::nullopt;
    const std::optional<double> number = platform::WholeNumberText(text);
    const bool whole = number && std::floor(*number) == *number && *number >= 0;
    const double value = whole ? *number : 0;
    if (value > sheet::kMaxSetback) {
        BoxBeep(pw);
        return std::to_string(CaptionValue(guides->GuideCaption(guide)));
    }
    guides->SetGuideCaption(guide, GuideText(static_cast<int32_t>(value)));
    std::vector<int32_t> distances;
    for (int16_t i = 0; i < guides->GuideCount(); ++i)
        distances.push_back(CaptionValue(guides->GuideCaption(i)));
    model::SheetStore& store = pw.store();
    const model::SheetEntryIndex site = guides->OffsetSiteEntry();
    if (site == model::kNoSheetEntry || !store.LayerTable.Holds(store.CurSheetLayer)) return std::nullopt;
    const model::SheetEntryIndex outline = sheet::FindSheetSubGroup(store, site, sheet::SiteFigureOutline);
    const model::SheetEntryIndex setback = sheet::FindSheetSubGroup(store, site, sheet::SiteFigureSetback);
    if (outline == model::kNoSheetEntry || setback == model::kNoSheetEntry) return std::nullopt;
    sheet::UpdateShikichiSetback(store, outline, setback, distances);
    RedrawPointerWindow(pw);
    return std::nullopt;
}

void Text1_LostFocus(SheetPointerWindow& pw, SetbackGuideLabels* guides, std::string_view tag) {
    pw.state().EditedGuide = -1;
    if (guides == nullptr || guides->GuideCount() == 0) return;
    const std::optional<double> read = platform::WholeNumberText(tag);
    if (read && *read >= 0 && *read < guides->GuideCount()) guides->ShowGuide(static_cast<int16_t>(*read));
}

std::optional<float> GridPitchOfText(std::string_view text) {
    const std::optional<double> mm = platform::WholeNumberText(text);
    if (!mm || !(*mm > 0) || !(*mm <= FLT_MAX)) return std::nullopt;
    const double twips = *mm * kTwipsPerMm;
    if (!(twips <= FLT_MAX) || !(static_cast<float>(twips) > 0)) return std::nullopt;
    return static_cast<float>(twips);
}

bool Text4_Change(SheetWindowState& s, std::string_view text) {
    const std::optional<float> pitch = GridPitchOfText(text);
    if (pitch) s.GridPitch = *pitch;
    return pitch.has_value();
}

std::string Text4_LostFocus(SheetWindowState& s, std::string_view text, std::string_view kept) {
    std::string shown(GridPitchOfText(text) ? text : kept);
    if (const std::optional<float> pitch = GridPitchOfText(shown)) s.GridPitch = *pitch;
    return shown;
}

int Text4_KeyPress(int key) {
    return key == kKeyEnter ? 0 : key;
}

}  // namespace sheet_editor
