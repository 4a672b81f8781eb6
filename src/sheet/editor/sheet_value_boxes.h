#pragma once
// The small boxes values are typed into: the site lengths Text2(0)/Text2(1), the setback distance
// Text1 over a guide label, and the grid pitch Text4. Each handler takes the key or the box's text and
// says what the box does with it; the window passes the events on.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/sheet_indices.h"
#include "sheet/editor/sheet_key_codes.h"
#include "sheet/editor/sheet_pointer_window.h"

namespace sheet_editor {

// The longest length the boxes take, in sheet twips.
inline constexpr float kMaxSiteLength = 3276700.0f;

// Millimetres of the real site as sheet twips on a page of the scale.
float SiteLengthTwips(double mm, float sheetScale);

// A key typed into Text2(k) holding the text: the key the box still receives, 0 when swallowed.
int Text2_KeyPress(SheetPointerWindow& pw, int16_t k, int key, std::string_view text);

// Text1's key filter: Enter and line feed swallowed; control keys, input-method characters (below the
// space as signed 16 bits) and digits pass; anything else beeps and is swallowed.
int Text1_KeyPress(SheetPointerWindow& pw, int key);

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
