#pragma once
// The polygon tool (states 3 and 4): vertices pressed one by one, closed by a press on the first.
// From the first vertex until the input closes or empties, the drawing box draws in exclusive-or
// without auto-redraw, and the rubber polyline is drawn twice around each press instead of a redraw.
#include <span>

#include "sheet/editor/sheet_press_arms.h"

namespace sheet_editor {

std::span<const SheetPressArm> SheetPolygonPresses();

// The rubber polyline over the entered vertices and the moving one, in the box's draw mode.
void DrawPolygonRubber(SheetPointerWindow& pw);

}  // namespace sheet_editor
