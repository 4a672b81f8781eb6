/*
 * Holds the fixed colours of the plan drawing as compile-time constants that can be included
 * anywhere without a second definition.
 */
#pragma once
// The colours of the plan drawing (0x00BBGGRR).
#include "platform/canvas_types.h"

namespace planview {

// This is the value 0, which DrawBuhinSymbol reads as "keep the symbol's own colours".
inline constexpr platform::Color kBlack = platform::Rgb(0, 0, 0);
inline constexpr platform::Color kWhite = platform::Rgb(255, 255, 255);
// Rgb takes red first, but red sits in the lowest byte: 0x000000FF.
inline constexpr platform::Color kRed = platform::Rgb(255, 0, 0);
inline constexpr platform::Color kGreen = platform::Rgb(0, 255, 0);
inline constexpr platform::Color kBlue = platform::Rgb(0, 0, 255);
inline constexpr platform::Color kCyan = platform::Rgb(0, 255, 255);
inline constexpr platform::Color kTeal = platform::Rgb(0, 100, 100);
inline constexpr platform::Color kDarkRed = platform::Rgb(128, 0, 0);
inline constexpr platform::Color kBlueGrey = platform::Rgb(128, 128, 192);
// Elements of another floor.
inline constexpr platform::Color kFaintGrey = platform::Rgb(200, 200, 200);
inline constexpr platform::Color kGrey128 = platform::Rgb(128, 128, 128);
inline constexpr platform::Color kGrey64 = platform::Rgb(64, 64, 64);

}  // namespace planview
