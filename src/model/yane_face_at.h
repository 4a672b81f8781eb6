#pragma once
// Which roof face of a floor covers a plan point: the roofs' own searches and the 3-D posts that stand
// under a roof share these.
#include <cstdint>

#include "model/indices.h"
#include "model/point.h"

namespace model {

struct Plan;

// From the start element (included) along its layer: the first roof face of floor kai (or above it, when
// orAbove) whose polygon grown or shrunk by the margin holds the point; kNoElement when none.
ElementIndex FindYaneFaceAtPoint(const Plan& plan, ElementIndex start, Point p, FloorIndex kai,
                                 int16_t margin, bool orAbove);
// The roof face of the floor that stands lowest at the point, by its base line and slope; kNoElement for
// a floor below 1 or no face.
ElementIndex FindLowestYaneFaceAt(const Plan& plan, Point p, FloorIndex floor);
// The face that stands highest, searched only well inside the faces' outlines; kNoElement for floor 0 or
// no face.
ElementIndex FindHighestYaneFaceAt(const Plan& plan, Point p, FloorIndex floor);

}  // namespace model
