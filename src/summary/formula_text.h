#pragma once
// Text helpers of the formula language: blanks are U+0020 only, and numbers in texts are read by
// one rule wherever the language converts a text.
#include <cstddef>
#include <optional>
#include <string_view>

namespace summary {

// The text without U+0020 at either end (a TAB or a full-width space stays).
std::string_view TrimBlanks(std::string_view text);

// A decimal number as a design-summary text or a system value name holds it: blanks around it, an
// optional sign, digits with at most one decimal point, an optional exponent. Anything else, an empty
// text included, or a value beyond the 64-bit range, is not a number.
std::optional<double> ParseStandardNumber(std::string_view text);

// Characters of a UTF-8 text, and the byte length of its first n characters.
std::size_t Utf8Length(std::string_view text);
std::size_t Utf8Prefix(std::string_view text, std::size_t characters);

}  // namespace summary
