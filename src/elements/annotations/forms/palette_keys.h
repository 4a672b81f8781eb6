#pragma once

// The keys that only the files of elements/annotations/forms/ name (commands, buttons, modes): one constant a
// key.

#include <string_view>

namespace annotations::keys {

inline constexpr std::string_view kAuto = "kAuto";
inline constexpr std::string_view kBold = "kBold";
inline constexpr std::string_view kBox = "kBox";
inline constexpr std::string_view kCenter = "kCenter";
inline constexpr std::string_view kItalic = "kItalic";
inline constexpr std::string_view kLeft = "kLeft";
inline constexpr std::string_view kOffset = "kOffset";
inline constexpr std::string_view kPoint2 = "kPoint2";
inline constexpr std::string_view kPointer = "kPointer";
inline constexpr std::string_view kPoly = "kPoly";
inline constexpr std::string_view kRight = "kRight";
inline constexpr std::string_view kUnder = "kUnder";
inline constexpr std::string_view kVertic = "kVertic";

}  // namespace annotations::keys
