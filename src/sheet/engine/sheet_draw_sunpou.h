#pragma once
// Sheet dimensions on a canvas: a chain of measured points drawn as tiers of dimension lines, the
// overall dimension outermost and each inner tier splitting it at the items that take part in it.
#include <cstdint>

#include "model/sheet_store.h"
#include "platform/canvas.h"

namespace sheet {

enum class SunpouHighlight { Off, On };

// Red when highlighted (with a dotted line out from every item), else black; values in
// "ＭＳ ゴシック" at 8 / ratio points, turned upright along a chain that runs vertically, written only
// in the copy-pen draw mode. A dimension without items (or an index outside the table) draws nothing.
// BoxWidth and BoxHeight are not read.
void DrawSheetSunpou(platform::Canvas& target, const model::SheetStore& store, int32_t dimension, float ratio,
                     SunpouHighlight highlight);

}  // namespace sheet
