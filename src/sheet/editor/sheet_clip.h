#pragma once
// The sheet window's own clipboard: the sheet layer "clip" of the engine's table, holding independent
// copies of what was copied, all selected. It outlives pages and books; a paste does not use it up.
#include "sheet/editor/sheet_pointer_window.h"

namespace sheet_editor {

inline constexpr const char* kClipLayer = "clip";

// The selection copied into "clip", which it replaces; nothing without a selection.
void ClipCopy(SheetPointerWindow& pw);
// A copy of "clip" appended and selected, its extent's minimum corner on the view's top-left corner,
// after an undo point; nothing (and no undo point) while "clip" is empty.
void ClipPaste(SheetPointerWindow& pw);
// ClipCopy, then the selection deleted after an undo point.
void ClipCut(SheetPointerWindow& pw);

}  // namespace sheet_editor
