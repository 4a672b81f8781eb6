#pragma once
// The key codes the sheet window's logic tells apart, as the window translates Qt's keys.

namespace sheet_editor {

inline constexpr int kKeyLineFeed = 10;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyC = 67;
inline constexpr int kKeyN = 78;
inline constexpr int kKeyV = 86;
inline constexpr int kKeyX = 88;

}  // namespace sheet_editor
