#pragma once
// The side window that fits the selection, after a press of the select states has changed it.
#include "editor/editor.h"

namespace editor {

// Shows the side window of the selection with the selected element's values.
void SelectDisp(Editor& e);

}  // namespace editor
