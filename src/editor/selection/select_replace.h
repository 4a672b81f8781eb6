#pragma once
// The press that ends the change of a fitting or a fixture. The one under change was taken out of the
// plan with the hidden mark (EditElement) and its preview drawn in XOR; the left press puts the new
// one in its place, any other press gives the old one back, so nothing stays hidden.
#include "editor/editor.h"
#include "editor/input/pointer_event.h"

namespace editor {

void PressTateguModify(Editor& e, const PointerEvent& event);
void PressBihinChange(Editor& e, const PointerEvent& event);

// The fixture of CurBihinCode at the base line FirstPoint-SecondPoint, shown as the preview of the
// fixture change: every redraw puts it back until the press that ends the change takes it away. The
// fixture change and a new choice in the fixture palette during it call this.
void ShowBihinChangePreview(Editor& e);

}  // namespace editor
