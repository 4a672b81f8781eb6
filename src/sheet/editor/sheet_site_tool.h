#pragma once
// The site input (states 16 to 22): a first base drawn with a typed length, or an outline edge picked
// as the base, then the apex side chosen and the two other sides typed into the length boxes; a press
// with another button steps back one state.
#include <span>

#include "sheet/editor/sheet_press_arms.h"

namespace sheet_editor {

std::span<const SheetPressArm> SheetSitePresses();

// The triangle of the typed lengths on the rubber base, its apex on the side the pointer chose; an undo
// point just before it is added, and the window redrawn. False: nothing added.
bool MakeSiteTriangle(SheetPointerWindow& pw);

// Both length boxes centred on the two rubber sides, emptied and shown, the first one focused.
void OpenSideBoxes(SheetPointerWindow& pw);

}  // namespace sheet_editor
