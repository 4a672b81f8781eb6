#pragma once
// The window's current line style and fill given to the selected entities of the current layer: lines
// and polygons take the line style, polygons the fill. The page's undo point is saved first, once, and
// only when an entity changes, so a choice that changes nothing keeps the undo of the last edit.
#include "sheet/editor/sheet_pointer_window.h"

namespace sheet_editor {

// Whether an entity changed; when one did, the handles are remade and the window redrawn.
bool ModifySelectLine(SheetPointerWindow& pw);
bool ModifySelectPoly(SheetPointerWindow& pw);

}  // namespace sheet_editor
