#pragma once
// After a plan is read: room labels that name a font this computer does not have get the default
// label font instead. A room name may end in the character with code 1 followed by the label's font
// attributes, separated by commas, the font name first.
#include <cstdint>
#include <functional>
#include <string_view>

#include "model/app.h"

namespace model {

struct Plan;

inline constexpr std::string_view kDefaultLabelFont = "ＭＳ Ｐゴシック";

// Bucket 0..1022 of a font name, from the CP932 character codes of the name.
int16_t HashFontName(std::string_view text);

// Whether a font name is on the screen's font list (exact compare).
using ScreenFontSearch = std::function<bool(std::string_view name)>;

// Replaces every missing label font of the room records by the default; the font list is searched once
// per distinct name. Change stamps are not bumped.
void FixTextFonts(Plan& plan, App& app);
void FixTextFonts(Plan& plan, const ScreenFontSearch& isScreenFont);

}  // namespace model
