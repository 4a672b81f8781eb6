#pragma once
// The scale and the display switches of the selected plan figures: the 縮尺 items scale the first
// selected figure's whole group about its frame's centre, the display items switch a bit of every
// selected floor-plan figure.
#include <cstdint>
#include <string_view>

#include "sheet/editor/sheet_window.h"

namespace sheet_editor {

// The 縮尺 items and their scale codes (-1 for 1/50).
struct ScaleItem {
    std::string_view key;
    int16_t scaleCode;
};
extern const ScaleItem kScaleItems[6];

// The display items and the figure bits they switch.
struct DisplayItem {
    std::string_view key;
    int16_t bit;
};
extern const DisplayItem kDisplayItems[4];

// A stored scale code of 5 to 14 names no scale and is taken as 1/100. A perspective is left as it is,
// not even redrawn.
void ChangeScale(SheetWindow& w, int16_t scaleCode);

// The item's check mark turned over, then the bit set (checked) or cleared in each selected floor-plan
// figure, which from then on keeps its own switches.
void SwitchFigureDisplay(SheetWindow& w, std::string_view itemKey, int16_t bit);

}  // namespace sheet_editor
