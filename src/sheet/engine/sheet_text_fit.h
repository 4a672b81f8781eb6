#pragma once
// The font of a sheet text as the dialogs exchange it, and the size at which a text's displayed string
// fits its box on a drawing surface.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/sheet_store.h"
#include "sheet/engine/sheet_create.h"

namespace sheet {

struct SheetTextExtent {
    float width = 0;
    float height = 0;
};

// A drawing surface's measure of text in its current font and units: the widest line and the height
// of all lines (lines end with CR LF).
class SheetTextSurface {
  public:
    virtual ~SheetTextSurface() = default;
    virtual SheetTextExtent MeasureText(std::string_view text) const = 0;
};

// The string a text displays: its title-block codes ("??...;") expanded by the sheet documents.
class SheetTextExpander {
  public:
    virtual ~SheetTextExpander() = default;
    virtual std::string ExpandSheetText(const std::string& text) const = 0;
};

// For texts drawn outside documents: the text as it stands.
class PlainSheetText : public SheetTextExpander {
  public:
    std::string ExpandSheetText(const std::string& text) const override { return text; }
};

// The text's font index (the name appended to the pool when missing), size to four decimals and
// styles from the font.
void SetSheetTextFont(model::SheetStore& store, const SheetFont& font, int32_t text);
SheetFont GetSheetTextFont(const model::SheetStore& store, int32_t text);

// The font size at which the text fits its box, the surface already set to the text's font: shrunk by
// the ratio of the direction that overflows more, cut toward zero to one decimal for the width and to
// whole points for the height; a box without width or height does not restrict that direction; never
// below 1.
float FitSheetTextSize(const model::SheetStore& store, int32_t text, const SheetTextSurface& surface,
                       const SheetTextExpander& expander);

}  // namespace sheet
