#pragma once
// The opening side of a fitting whose position is fixed: it follows the pointer's quarter of the
// fitting, and the XOR symbol is drawn again only when the side changes.
#include "editor/editor.h"
#include "model/point.h"

namespace editor {

// Draws the fitting being entered or modified on FirstPoint-SecondPoint with the side, in XOR.
void DrawTateguSidePreview(Editor& e, int16_t side);

// The side of the pointer r: the old symbol drawn again (taking it away) and the new one drawn.
void TrackTateguSide(Editor& e, model::Point r);

}  // namespace editor
