#pragma once
// The area zoom (state 13): two presses span the rectangle the view then shows; its end gives the
// state back that the zoom interrupted.
#include <span>

#include "sheet/editor/sheet_press_arms.h"

namespace sheet_editor {

std::span<const SheetPressArm> SheetAreaZoomPresses();

// Both area-zoom buttons released and the interrupted state, draw mode and auto-redraw put back.
void EndAreaZoom(SheetPointerWindow& pw);

}  // namespace sheet_editor
