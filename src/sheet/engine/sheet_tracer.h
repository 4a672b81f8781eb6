#pragma once
// Turning the selected lines of the current layer into one closed outline: the lines are cleaned
// (split at crossings, duplicates and tiny pieces dropped) and walked from the top-left end, always
// taking the sharpest turn, until the walk is back at its start. The lines themselves stay.
#include <cstdint>
#include <vector>

#include "model/point.h"
#include "model/sheet_store.h"

namespace sheet {

// Ends closer than this in x and in y join.
inline constexpr int16_t kTraceJoinTolerance = 50;

// Both |dx| and |dy| strictly below the tolerance.
bool PointsNear(model::Point p, model::Point q, int16_t tolerance);

// Empty when there is nothing to trace (no selection, no usable line). Otherwise points 0..k, of which
// 0..k-1 are the outline, starting and ending on the start point, and k is a spare; a walk that could
// not close gives fewer than three outline points, which a polygon refuses. Selected lines, chained
// lines and selected open two-point polygons count.
std::vector<model::Point> LinesToSheetPolygons(const model::SheetStore& store);

}  // namespace sheet
