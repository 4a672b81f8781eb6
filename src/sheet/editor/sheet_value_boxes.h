#pragma once
// The small boxes values are typed into: the site lengths Text2(0)/Text2(1), the setback distance
// Text1 over a guide label, and the grid pitch Text4. Each handler takes the key or the box's text and
// says what the box does with it; the window passes the events on.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/sheet_indices.h"
#include "sheet/editor/sheet_pointer_window.h"

namespace sheet_editor {

inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyLineFeed = 10;
inline constexpr int kKeyEscape = 27;
// The longest length the boxes take, in sheet twips.
inline constexpr float kMaxSiteLength = 3276700.0f;

// Millimetres of the real site as sheet twips on a page of the scale.
float SiteLengthTwips(double mm, float sheetScale);

// A key typed into Text2(k) holding the text: the key the box still receives, 0 when swallowed.
int Text2_KeyPress(SheetPointerWindow& pw, int16_t k, int key, std::string_view text);

// The guide labels of the setback distances as the setback box sees them; their owner places them.
class SetbackGuideLabels {
  public:
    virtual ~SetbackGuideLabels() = default;
    virtual int16_t GuideCount() const = 0;
    virtual std::string GuideCaption(int16_t i) const = 0;
    virtual void SetGuideCaption(int16_t i, const std::string& caption) = 0;
    virtual void ShowGuide(int16_t i) = 0;
    // The site figure the guides belong to; -1 none.
    virtual model::SheetEntryIndex OffsetSiteEntry() const = 0;
};

// Text1's key filter: Enter and line feed swallowed; control keys, input-method characters (below the
// space as signed 16 bits) and digits pass; anything else beeps and is swallowed.
int Text1_KeyPress(SheetPointerWindow& pw, int key);
// Text1 changed to text while it edits guide tag (empty: nothing): the text to put back when the value
// was refused; none when the setback lines follow the value.
std::optional<std::string> Text1_Change(SheetPointerWindow& pw, SetbackGuideLabels* guides,
                                        std::string_view tag, std::string_view text);
// Text1 left: the guide shown again; the caller hides the box and empties its tag.
void Text1_LostFocus(SheetPointerWindow& pw, SetbackGuideLabels* guides, std::string_view tag);

// The grid pitch in twips of a text of paper millimetres: a number above 0 whose twips fit a Single.
std::optional<float> GridPitchOfText(std::string_view text);
// Text4 changed: true (black) when the text is a pitch, which the grid takes; false (red) otherwise.
bool Text4_Change(SheetWindowState& s, std::string_view text);
// Text4 left: the text the box shows afterwards (the kept one when its own is no pitch); the grid
// takes it.
std::string Text4_LostFocus(SheetWindowState& s, std::string_view text, std::string_view kept);
// Text4's key filter: Enter swallowed.
int Text4_KeyPress(int key);

}  // namespace sheet_editor
