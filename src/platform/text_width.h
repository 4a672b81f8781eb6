#pragma once
// Full-width and half-width forms of Japanese text, as the Japanese code page converts them: ASCII and
// the blank against their full-width forms (the backslash against the yen sign, the quotes against the
// typographic quotes), and katakana against half-width katakana, a voiced katakana against its letter
// and the voicing mark. Hiragana, kanji, line breaks and other characters stay as they are.
#include <string>
#include <string_view>

namespace platform {

std::string ToFullWidth(std::string_view utf8);
std::string ToHalfWidth(std::string_view utf8);

}  // namespace platform
