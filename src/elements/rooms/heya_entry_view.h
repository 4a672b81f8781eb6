#pragma once
// What the first tab of the room-attribute dialog shows of the current entry: the marked style, the
// colour-mode option, the preview, the name display and caption, the type and category picked in
// their combos, and the texture.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "elements/rooms/heya_zokusei_edit.h"
#include "elements/rooms/room_preview.h"

namespace rooms {

struct HeyaEntryView {
    int16_t pattern = 0;
    // The colour-mode option selected (0 "カラー", 1 "黒", 2 "白"); none for a mode outside them.
    std::optional<int16_t> colorOption;
    bool monoOptionsEnabled = true;  // "黒" and "白"; a solid style offers colour only
    platform::Color drawColor = 0;
    RoomColors previewColors;
    platform::FillPattern previewFill = platform::FillPattern::Solid;
    // The name-display option selected (0..3); none for a value outside them.
    std::optional<int16_t> sizeDisplay;
    int16_t sizeDisplayValue = 0;
    std::string caption;
    std::optional<int> typeIndex;      // in the type combo (the rows of Data2)
    std::string texture;               // 画像, "" for Null
    std::optional<int> categoryIndex;  // in the category combo
};

// The view of the current row of Data1; none when the list is empty.
std::optional<HeyaEntryView> ViewOfHeyaListEntry(HeyaZokuseiEdit& edit, std::string_view jouUnit);

// The preview's ground and pattern colour for a colour-mode option and a drawing colour.
RoomColors PreviewColorsOfOption(int16_t colorOption, platform::Color drawColor);

}  // namespace rooms
