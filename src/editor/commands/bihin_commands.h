#pragma once
// The commands of fixtures placed in the rooms and on the exterior layer: entering the fixture input,
// the fixture the palette chose, the change of one placed fixture, and the small helpers around them.
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/editor.h"
#include "model/point.h"

namespace editor {

// Enters the fixture input with no fixture chosen; in the fixture input already, the chosen one stays.
// The fixture palette is docked and shown and the snap step "4" pressed.
void cmdInputBihin(Editor& e);

// The fixture the palette chose, with its size; the preview on the canvas follows it while a fixture
// is placed or changed.
void SetCurBihinType(Editor& e, int16_t type, int32_t width, int32_t depth, int32_t height);

// Starts changing the one selected fixture of the current floor's rooms layer, else of the exterior
// layer: the palette shows it, it is hidden from the drawing and its preview stands at its place until
// the next press. Anything but exactly one selected fixture there changes nothing.
void CmdChangeBihin(Editor& e);

// The palette's fixture and size given to the one selected fixture of the current floor's rooms layer;
// always an undo point and a redraw.
void ChangeBihin(Editor& e);

void CmdGetBihinH(Editor& e, bool mode);

// Asks a height between min and max until the answer is a number in range or empty (cancel); the
// answer as typed.
std::string InputHeight(Editor& e, std::string_view prompt, float min, float max);

// A line element of the current floor's rooms layer through the points, subtype 1 when flagged; none
// when the pool is full.
model::ElementIndex MakeLineElement(Editor& e, const model::PointList& points, bool flag);

// The pointer snapped as every input snaps it.
model::Point SnapPointSingle(Editor& e, float x, float y);

}  // namespace editor
