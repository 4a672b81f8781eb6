#pragma once
// The live size labels beside a rubber band: the caption is set first, the label takes the size of
// its caption, then it is placed by that size. The offsets of 45 and 90 are plan units, so the labels
// keep their distance in millimetres, not in pixels.
#include <string>

#include "editor/editor.h"
#include "model/point.h"

namespace editor {

// Width above and depth left of the rubber-band rectangle that rectShape(0) shows; in StateRoomBox
// also the tatami count inside it, hidden when it comes out below 0.00001.
void ShowRectSizeLabels(Editor& e);

// The extents of the segment from vertex v to the pointer p: the horizontal one below the segment's
// start, the vertical one right of it, each shown only when it is not 0. The exterior polygon shows
// instead the segment's rounded length centred on it.
void ShowSegmentSizeLabels(Editor& e, model::Point v, model::Point p);

// SizeLabel(0) with the caption, its lower right corner at the middle of FirstPoint and SecondPoint.
void ShowMidpointLabel(Editor& e, const std::string& caption);

// A single-precision value in general number form: at most seven significant digits, no trailing
// zeros, the same in every locale.
std::string GeneralNumber(float value);

}  // namespace editor
