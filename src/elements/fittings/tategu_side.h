#pragma once
// The opening side of a fitting whose position is fixed: it follows the pointer's quarter of the
// fitting, and the XOR symbol is shown again only when the side changes.
#include "editor/editor.h"
#include "model/point.h"

namespace fittings {

// Shows the fitting being entered or modified on FirstPoint-SecondPoint with TateguSide in XOR, as the
// preview of the current step.
void ShowTateguSidePreview(editor::Editor& e);

// The side of the pointer r: the symbol of the old side taken off and that of the new one shown.
void TrackTateguSide(editor::Editor& e, model::Point r);

}  // namespace fittings
