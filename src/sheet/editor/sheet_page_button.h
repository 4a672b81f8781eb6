#pragma once
// The main toolbar's page buttons kNext and kBack, their tips naming the neighbouring pages, and the
// page part of the window caption, for the work page of the current book.
#include "sheet/editor/sheet_window.h"

namespace sheet_editor {

// The editors of one figure (modes 1, 4, 5) only disable both buttons; no current book changes nothing.
void PageButton(SheetWindow& w);

}  // namespace sheet_editor
