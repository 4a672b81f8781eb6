#pragma once
// Sheet dimensions on a canvas: the dimension line with its extension lines and end marks along the
// dimension's direction, and the measured numbers between its items.
#include <cstdint>

#include "model/sheet_store.h"
#include "platform/canvas.h"

namespace sheet {

enum class SunpouHighlight { Off, On };

// Red when highlighted, else black; numbers in "ＭＳ ゴシック" at 8 / ratio points, turned upright along
// a dimension that runs vertically. A dimension without items (or an index outside the table) draws
// nothing. Length and Offset are not read.
void DrawSheetSunpou(platform::Canvas& target, const model::SheetStore& store, int32_t dimension, float ratio,
                     SunpouHighlight highlight);

}  // namespace sheet
