#pragma once
// The area zoom on the editor's side: the two corners pressed on the canvas, the band between them
// while the second is awaited, and the zoom itself, which the view carries out. While it runs the
// command under way keeps its state and step and resumes after the zoom.
#include "editor/editor.h"
#include "editor/pointer_event.h"

namespace editor {

// The toolbar's kAreaZoom pressed: waits for the first corner with the magnifier pointer.
void BeginAreaZoom(Editor& e);
// Ends the area zoom at any step: the band goes, the pointer and the toolbar button are given back.
void TermAreaZoom(Editor& e);
// Zooms the view to the rectangle of the two corners.
void AreaZoom(Editor& e);

// A press while the area zoom runs: a left press takes a corner (the second one zooms and ends it), a
// right press asks for the first corner again or, at the first, ends the zoom; other buttons do nothing
// but hide the band at the second corner.
void AreaZoomPress(Editor& e, const PointerEvent& event);
// A move while the second corner is awaited stretches the band from the first corner to the pointer.
void AreaZoomBand(Editor& e, const PointerEvent& event);

}  // namespace editor
