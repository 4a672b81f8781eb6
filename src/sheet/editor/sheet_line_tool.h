#pragma once
// The line and segment tools (states 1/2 and 23/24): strokes from the last end point, each a line or
// an open two-point polygon whose end markers the window's settings give.
#include <span>

#include "sheet/editor/sheet_press_arms.h"

namespace sheet_editor {

std::span<const SheetPressArm> SheetLinePresses();

// The first point of a rubber figure: the tables made anew, the selection and its handles dropped,
// point 0 (and the stored end, so that a press without movement adds nothing) at the press, rubber
// line 0 starting there.
void StartRubberFigure(SheetPointerWindow& pw, const SheetPointerEvent& event);
// A left press starts the figure and enters the next state; other presses do nothing.
AfterPress FirstPoint(SheetPointerWindow& pw, const SheetPointerEvent& event, int16_t next);

}  // namespace sheet_editor
