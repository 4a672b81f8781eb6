#pragma once
// Small steps the pointer's tool files share: a pointer position rounded to sheet units (halves to
// even), and the full redraw whose failure leaves the old picture.
#include <cmath>

#include "model/point.h"
#include "sheet/editor/sheet_pointer_window.h"
#include "sheet/editor/sheet_redraw.h"

namespace sheet_editor {

inline model::Point RoundedPoint(float x, float y) {
    return {static_cast<int32_t>(std::nearbyint(x)), static_cast<int32_t>(std::nearbyint(y))};
}

inline void RedrawPointerWindow(SheetPointerWindow& pw) {
    RedrawOrLog(pw.window, "pointer redraw");
}

}  // namespace sheet_editor
