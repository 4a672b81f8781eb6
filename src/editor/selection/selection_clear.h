#pragma once
// Clearing the whole selection, and the in-place text editing that ends with it.
#include "editor/editor.h"

namespace editor {

// Ends in-place text editing, gives back the handle labels, unselects every element of layers 1 to 14
// and empties their pick lists and the vertex-move marks. It does not redraw; the caller does.
void ClearAllSelect(Editor& e);
// Closes the in-place text editor when it is open; true when it was.
bool CloseInPlaceText(Editor& e);

}  // namespace editor
