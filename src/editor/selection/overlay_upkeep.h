#pragma once
// Upkeep of the overlay pools that several commands share: the LineShape lines and the handle labels.
#include "planview/overlay_items.h"

namespace editor {

struct Editor;

// Hides LineShape(0), unloads every other line, rubber bands included, and zeroes the ghost counters.
// LineShape(0) keeps its last style: whoever uses it next sets it.
void ClearLineShapes(planview::OverlayItems& overlay);
// Unloads every loaded line but LineShape(0).
void UnloadExtraLineShapes(planview::OverlayItems& overlay);
// Ends a rubber band of CurStep points: unloads its lines 1 to CurStep - 1, hides LineShape(0) and
// returns to StepIdle.
void ClearRubberBand(Editor& e);
// Gives back every handle label but MarkObj(0), hides that one and NameLabel.
void DisposeHandleMark(planview::OverlayItems& overlay);

}  // namespace editor
