#pragma once
// Facts of the room catalogue tables that more than one window relies on: the style word, the flag
// word of a room type, and the table names that travel together in a room-attribute set.
#include <array>
#include <cstdint>
#include <string_view>

namespace rooms {

// Bits 0-2 of ｽﾀｲﾙ: the fill pattern of a room; bits 3-4: how pattern and drawing colour combine.
inline constexpr int16_t kSolidPattern = 6;
enum class RoomColorMode : int16_t {
    PatternOnWhite = 0,  // the pattern in 描画色 on white
    BlackOnColor = 1,    // a black pattern on 描画色
    WhiteOnColor = 2,    // a white pattern on 描画色
};

inline int16_t PatternOfStyle(int16_t style) {
    return static_cast<int16_t>(style & 7);
}
// The style divided by 8 towards zero, as the stored word is read, then its two low bits.
inline int16_t ColorModeOfStyle(int16_t style) {
    return static_cast<int16_t>((style / 8) & 3);
}
inline int16_t MakeStyle(int16_t colorMode, int16_t pattern) {
    return static_cast<int16_t>(colorMode * 8 + pattern);
}

// Bits of フラグ (and of a room type's Flag) that other code tests; bits 0-3 are the type code.
inline constexpr int16_t kTatamiTypeCode = 11;
inline int16_t TypeCodeOfFlag(int16_t flags) {
    return static_cast<int16_t>(flags & 15);
}

// The Flag of a room type from its six Yes/No fields and its code. An unset (Null) field counts as No.
inline constexpr std::string_view kRoomTypeFlagSql =
    "512 * IFNULL(床なし, 0) + 256 * IFNULL(天井なし, 0) + 128 * IFNULL(壁なし, 0) + "
    "64 * IFNULL(床面積, 0) + 32 * IFNULL(建築面積, 0) + 16 * IFNULL(施工面積, 0) + IFNULL(タイプコード, 0)";

// The room palette has a fixed place for each of the categories 1 to 12.
inline constexpr int kPaletteCategoryCount = 12;

// The dialog's work copies of the room list and the room types.
inline constexpr std::string_view kWorkHeyaList = "Temp部屋リスト";
inline constexpr std::string_view kWorkHeyaTypes = "Temp部屋タイプ";

// The four tables of a room-attribute set, in the order they are written and read.
inline constexpr std::array<std::string_view, 4> kSetTables = {"部屋リスト", "部屋タイプ", "分類リスト部屋",
                                                               "分類属性部屋"};

}  // namespace rooms
