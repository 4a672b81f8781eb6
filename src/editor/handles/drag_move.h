#pragma once
// The drag-move of the selection, one gesture from the press on a selected element to the release:
// the model points follow the pointer by whole snap steps while ghost lines show the outlines, and the
// release alone bumps the stamps, takes the undo point and redraws.
#include <cstdint>

#include "editor/editor.h"
#include "editor/pointer_event.h"
#include "model/point.h"
#include "platform/result.h"

namespace editor {

// The press on the selected element: the drag starts at the press point with nothing applied yet.
void StartDragMove(Editor& e, model::ElementIndex element, model::Point press);

// Ghost lines of every selected element, layers 1 to 14 in pick-list order.
void MakeSelectGhostLines(Editor& e);

// Subtracts back from every point of every selected element and from the label point of every
// selected room, and moves their ghost lines along. Touches no stamp and draws nothing. Refused, nothing
// moved, when a point would leave the editable range.
platform::Status MoveSelectedBy(Editor& e, model::Point back);

// A move during the drag: the displacement from the press, in whole snap steps counted from 0 (the
// grid origin and the auxiliary lines play no part, so the selection never jumps on the first move).
// A move that would take a point out of the editable range ends the drag with the selection back where
// it was pressed, and is refused.
void TrackDragMove(Editor& e, const PointerEvent& event);

// The release: CurStep back to StepIdle; when a drag was under way, the stamps of what moved, the
// element stamp, the 3-D model made stale, the ghost lines gone, one undo point and one redraw.
void EndDragMove(Editor& e);

}  // namespace editor
