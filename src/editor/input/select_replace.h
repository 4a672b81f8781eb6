#pragma once
// The press that ends the change of a fitting. The one under change was taken out of the plan with the
// hidden mark (EditElement) and its preview drawn in XOR; the left press puts the new one in its place,
// any other press gives the old one back, so nothing stays hidden. A fixture's change ends alike.
#include "editor/editor.h"
#include "editor/pointer_event.h"

namespace editor {

void PressTateguModify(Editor& e, const PointerEvent& event);

// The element under change goes; only it, the rest of the selection may hold other fittings or fixtures.
void DeleteEditElement(Editor& e);
// The element under change back as it was, and the plan redrawn.
void RestoreEditElement(Editor& e);

}  // namespace editor
