#pragma once
// Numbers as the small dialogs show and read them.
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// The shortest decimal text of a single that reads back as it ("90", "12.5", "-0.25").
std::string SingleText(float v);
// The text as a single, blanks around it allowed; empty when it holds no number.
std::optional<float> ParseSingle(std::string_view text);
// The text as a 32-bit integer, blanks and line breaks around it allowed; empty when it holds none.
std::optional<int32_t> ParseLong(std::string_view text);
// The text holds a number (an empty text does not).
bool IsNumeric(std::string_view text);

}  // namespace shell
