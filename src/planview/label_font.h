#pragma once
// The font a room label carries after its text: character 1, then seven fields joined by ",": face
// name, size in points at 1:100, bold, italic, strikethrough, underline ("True"/"False") and colour
// (decimal 0x00BBGGRR). Room labels, part symbols, dimension chains and the text editor read and write
// it, and set text on any target at the height it has on a 1:100 drawing.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace planview {

inline constexpr char kLabelFontMark = '\x01';
// The font of a label that names none, and its vertical form for texts that begin with "@".
inline constexpr std::string_view kDefaultLabelFace = "ＭＳ Ｐゴシック";
inline constexpr std::string_view kDefaultVerticalLabelFace = "@ＭＳ Ｐゴシック";
inline constexpr float kDefaultLabelPoints = 10.0f;
// The sizes a label may carry, as the font dialog offers them; a size outside reads as the default.
inline constexpr float kMinLabelPoints = 1.0f;
inline constexpr float kMaxLabelPoints = 1638.0f;

// The fields after the first character 1, split at ",". pos is that character's byte position in
// the text, counted from 1; without one pos is 0 and the fields are one empty string.
std::vector<std::string> SplitLabelFont(std::string_view text, size_t& pos);

// text, character 1 and the fields of font and colour; the size keeps up to four decimals.
std::string JoinLabelFont(std::string_view text, const platform::CanvasFont& font, platform::Color colour);

// The point size that gives text on the target the height that size points have at 1:100; never
// below 1.
float ScaleFontSize(const platform::Canvas& target, float size);

struct LabelFont {
    std::string plainText;      // the text before character 1
    platform::CanvasFont font;  // its size scaled for the target, except from ReadLabelFont
    platform::Color colour = 0;
};

// The label's text, font and colour as stored, the size in points at 1:100. A label without a font
// takes the default font and colour 0; a missing or unreadable field, or a size outside
// kMinLabelPoints..kMaxLabelPoints, takes that field's default.
LabelFont ReadLabelFont(std::string_view text);

// The label's text, font and colour for the target. A label without a font takes the default font
// and colour 0; a missing or unreadable field takes that field's default, so a label damaged in a file
// still shows.
LabelFont ApplyLabelFont(const platform::Canvas& target, std::string_view text);

// Sets the target's Font from the label and gives its text and colour; ForeColor is left alone.
LabelFont ApplyTargetLabelFont(platform::Canvas& target, std::string_view text);

}  // namespace planview
