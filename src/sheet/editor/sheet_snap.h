#pragma once
// Snapping pointer positions on the sheet: to the grid, onto the nearest end point or vertex of the
// current layer with Ctrl, and onto the horizontal or vertical through a previous point with Shift.
#include <cstdint>

#include "model/sheet_store.h"
#include "sheet/editor/sheet_pointer.h"
#include "sheet/editor/sheet_window_state.h"

namespace sheet_editor {

// A vertex further than this (Manhattan, sheet units) never pulls the pointer, whatever the zoom.
inline constexpr int32_t SnapVertexLimit = 1000;

// The nearest multiple of the pitch, halves up: one grid on both sides of the origin.
float ongrid(const SheetWindowState& s, float v);

// (x, y) moved onto the nearest line end, polygon vertex or area corner of the current layer nearer
// than SnapVertexLimit; the topmost entry and, within one, the earliest vertex wins a tie.
void GetOnEdge(const model::SheetStore& store, float& x, float& y);

// The snapping of a press (press true: the select state grid-rounds, even while moving) or of a
// movement or release.
void SnapPointer(const SheetWindowState& s, const model::SheetStore& store, SheetModifiers keys, float& x,
                 float& y, bool press);

// Onto the vertical through the base when the point is at least as far from it vertically, else onto
// the horizontal; then snapped as a movement is, whatever NoSnap says.
void Flating(const SheetWindowState& s, const model::SheetStore& store, int32_t baseX, int32_t baseY,
             float& x, float& y, SheetModifiers keys);

// The pointer shape of the state; Kept leaves the shape as it is.
SheetPointerShape ChangingCursor(int16_t pointerState);

}  // namespace sheet_editor
