#pragma once
// Dragging a handle: the press reads the handle's tag and sets up what moves, every move writes the new
// points into the element at once and moves its ghost lines, the release derives what depends on the
// points over the whole selection, records the change and redraws. The events carry the pointer in plan
// units; index names the pressed handle label (MarkObj).
#include <cstdint>
#include <string_view>

#include "editor/editor.h"
#include "editor/pointer_event.h"

namespace editor {

void MarkObj_MouseDown(Editor& e, int16_t index, const PointerEvent& event);
void MarkObj_MouseMove(Editor& e, int16_t index, const PointerEvent& event);
void MarkObj_MouseUp(Editor& e, int16_t index, const PointerEvent& event);

// A handle dragged past the editable range puts back what it moved, as it was at the press, and ends the
// drag; the release that follows finds no drag.
void RefuseHandleDrag(Editor& e);

// The popup menu a right press on a handle opens in the state; "" for none.
std::string_view HandlePopupOf(EditorState state);

}  // namespace editor
