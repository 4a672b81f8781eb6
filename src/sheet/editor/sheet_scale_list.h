#pragma once
// The scale list Combo2: an entry (by the user or by code) makes its scale the window's and the
// current layer's, and redraws.
#include <cstdint>

#include "platform/result.h"
#include "sheet/editor/sheet_window.h"

namespace sheet_editor {

// The entries' scales 1/N, in list order.
inline constexpr int32_t kScaleEntries[] = {50, 75, 100, 150, 200, 250};

// SheetScale and the current layer's scale become exactly 1/denominator; a denominator of 0 or less
// changes nothing.
platform::Status SelectScaleEntry(SheetWindow& w, int32_t denominator);

}  // namespace sheet_editor
