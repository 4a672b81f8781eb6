/*
 * Moves a text's font between its record and the dialogs' SheetFont, and works out the size at
 * which the displayed string fits its box. The three functions reach the record through TextAt,
 * which refuses an index outside the table. Fitting only reads the store and returns the size.
 */
#include "sheet/engine/sheet_text_fit.h"

#include <cmath>
#include <stdexcept>

#include "platform/check.h"
#include "platform/numbers.h"
#include "sheet/engine/sheet_boolean.h"

namespace sheet {
namespace {

constexpr float kNoExtent = 1e-8f;

const model::SheetText& TextAt(const model::SheetStore& store, int32_t text) {
    KEST_CHECK_MSG(text >= 0 && static_cast<size_t>(text) < store.SheetTexts.Records.size(),
                   "no sheet text " + std::to_string(text));
    return store.SheetTexts.Records[static_cast<size_t>(text)];
}

// The box's side, or the string's own measure where the box has none; 0 when neither has any.
float Ratio(float measured, float side) {
    // Dividing the measure by itself gives 1, which FitSheetTextSize does not treat as overflow.
    if (std::abs(side) < kNoExtent) side = measured;
    return side == 0 ? 0.0f : measured / side;
}

}  // namespace

void SetSheetTextFont(model::SheetStore& store, const SheetFont& font, int32_t text) {
    // The index is checked before GetSheetFontIndex can add a name to the pool.
    TextAt(store, text);
    int16_t fontIndex = GetSheetFontIndex(store, font.Name);
    model::SheetText& r = store.SheetTexts.Records[static_cast<size_t>(text)];
    r.FontIndex = fontIndex;
    // Font objects keep their size to four decimals.
    r.FontSize = static_cast<float>(platform::RoundHalfEven(font.Size * 10000.0) / 10000.0);
    r.Bold = BooleanField(font.Bold);
    r.Italic = BooleanField(font.Italic);
    r.Strikethrough = BooleanField(font.Strikethrough);
    r.Underline = BooleanField(font.Underline);
}

SheetFont GetSheetTextFont(const model::SheetStore& store, int32_t text) {
    const model::SheetText& r = TextAt(store, text);
    SheetFont font;
    font.Name = store.FontPool.Names.at(static_cast<size_t>(r.FontIndex));
    font.Size = r.FontSize;
    font.Bold = r.Bold != 0;
    font.Italic = r.Italic != 0;
    font.Strikethrough = r.Strikethrough != 0;
    font.Underline = r.Underline != 0;
    return font;
}

float FitSheetTextSize(const model::SheetStore& store, int32_t text, const SheetTextSurface& surface,
                       const SheetTextExpander& expander) {
    const model::SheetText& r = TextAt(store, text);
    SheetTextExtent measured = surface.MeasureText(expander.ExpandSheetText(r.Text));
    // Widened to 64 bits so that corners far apart do not overflow the subtraction.
    const auto dx = static_cast<float>(int64_t{r.P2.x} - r.P1.x);
    const auto dy = static_cast<float>(int64_t{r.P2.y} - r.P1.y);
    const float rw = Ratio(measured.width, dx);
    const float rh = Ratio(measured.height, dy);
    float size = r.FontSize;
    if (rw > rh && rw > 1) {
        // Size 10 with a string 300 wide in a box of 200 gives 10 / 1.5 = 6.66, cut to 6.6; the
        // same overflow in height gives 6.
        size = std::trunc(r.FontSize / rw * 10.0f) / 10.0f;
    } else if (rw <= rh && rh > 1) {
        size = std::trunc(r.FontSize / rh);
    }
    return size < 1 ? 1.0f : size;
}

}  // namespace sheet
