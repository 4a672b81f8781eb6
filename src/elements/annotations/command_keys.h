#pragma once

// The keys that only the files of elements/annotations/ name (commands, buttons, modes): one constant a key.

#include <string_view>

namespace annotations::keys {

inline constexpr std::string_view kAutoMode = "auto";
inline constexpr std::string_view kParaMode = "para";
inline constexpr std::string_view kPoint2Mode = "point2";
inline constexpr std::string_view kSelectMode = "select";

}  // namespace annotations::keys
