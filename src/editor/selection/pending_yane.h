#pragma once
// The roof window's values wait for the next press in roof selection, or for the state's end, to be
// applied to the eaves base or roof face it loaded.
#include "editor/editor.h"

namespace editor {

// Applies the pending change by the roof window's change mode (1 eaves base, 2 roof face) once, and
// forgets the element under change.
void ApplyPendingYane(Editor& e);

}  // namespace editor
