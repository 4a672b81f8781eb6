#pragma once
// The window's current style applied to the edited entries of the selection (live, selected, not a
// reference, outside every group; chained entries are edited), a text's box fitted to its string, and
// the toolbar's two samples. A restyle saves the page's undo point itself, once and only when an entity
// changes, so a choice that changes nothing keeps the undo of the last edit; a text's caller takes its own.
#include <array>
#include <cstdint>
#include <span>

#include "sheet/editor/sheet_pointer_window.h"
#include "sheet/editor/sheet_window.h"

namespace sheet_editor {

// The text's second corner from its displayed string in its font, the first corner kept: the box
// grows right and down whatever the alignment; an empty string is one blank wide.
void ModifyString(SheetWindow& w, int32_t text);
// The line style of the selected lines and polygons (a polygon's arrows from the window's, which are
// none). Whether an entity changed; when one did, the handles are remade and the window redrawn.
bool ModifySelectLine(SheetPointerWindow& pw);
// The fill colour and filled flag of the selected polygons, as ModifySelectLine.
bool ModifySelectPoly(SheetPointerWindow& pw);
// The samples Line2 and Shape3 show the current line style and fill.
void ModifyLineStyle(SheetPointerWindow& pw);
// target[k] = source[k] for every k of source.
void EdgeCopy(std::span<const int32_t> source, std::span<int32_t> target);

}  // namespace sheet_editor
