#pragma once
// "削除": what is selected deleted in the manner of the running command.
#include <cstdint>

#include "editor/editor.h"

namespace editor {

// In the select state the selected rooms take along the fittings left on no room; the other select
// states delete their own layers' selection; other states nothing.
void CmdDeleteSelected(Editor& e);

// Selects, with handles and one redraw, every unselected element of the layer that carries the delete
// mark; the mark stays.
void ChangeMarkBToSelect(Editor& e, model::LayerIndex layer);

}  // namespace editor
