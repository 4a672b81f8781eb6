#pragma once
// What the pointer tracking looks for under the pointer on every move: the selected room under it, the
// wall-finish segment near it, and the nearest edge with the pointer's foot on it.
#include <cstdint>

#include "editor/editor.h"
#include "model/point.h"

namespace editor {

// The first room on the pick list of the current floor's rooms layer whose polygon holds the rounded
// pointer (winding rule); kNoElement when none.
model::ElementIndex PickSelectedRoom(const Editor& e, float x, float y);

// The wall-finish segment of the current floor's walls layer nearest to the point, within ten
// pixels; none (kNoElement) when the point lies within SnapStep / 10 of an end of that edge, so that the
// outline stays pickable at the segment's ends.
model::ElementIndex PickKabeSiyouSegment(const Editor& e, model::Point r);

// An edge found near the pointer and the pointer's foot on its line.
struct EdgeFoot {
    model::ElementIndex element = model::kNoElement;
    model::Point a;
    model::Point b;
    float x = 0;
    float y = 0;
};

// The foot of the pointer (x, y) on the line through a and b.
EdgeFoot FootOnEdge(model::ElementIndex element, model::Point a, model::Point b, float x, float y);

// The nearest room edge of the current floor near r, else (with walls) the nearest wall line, within
// tolerance tenths of a pixel; element kNoElement when none.
enum class EdgeKinds { RoomsOnly, RoomsAndWalls };
EdgeFoot NearestRoomEdge(const Editor& e, model::Point r, float x, float y, int16_t tolerance,
                         EdgeKinds kinds);

// The nearest floor-outline edge of the current floor near r, within tolerance tenths of a pixel.
EdgeFoot NearestOutlineEdge(const Editor& e, model::Point r, float x, float y, int16_t tolerance);

// FirstPoint on the snapped foot, with the marker on it; an input that starts on an edge shows no
// marker away from one.
void MarkFirstPointOnEdge(Editor& e, const EdgeFoot& foot);

}  // namespace editor
