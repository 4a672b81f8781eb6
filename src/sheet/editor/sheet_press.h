#pragma once
// A press on the sheet's drawing box: snapped, handed to the arm of the pointer state, and the pointer
// shape set after it. A press on a shown handle goes to the handle instead.
#include "sheet/editor/sheet_pointer.h"
#include "sheet/editor/sheet_pointer_window.h"

namespace sheet_editor {

void Picture1_MouseDown(SheetPointerWindow& pw, SheetPointerEvent event);

}  // namespace sheet_editor
