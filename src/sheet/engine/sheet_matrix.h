#pragma once
// Affine 3 × 3 matrices of the sheet transforms, with a point as a row vector on the left:
// x' = x·M[0][0] + y·M[1][0] + M[2][0], y' = x·M[0][1] + y·M[1][1] + M[2][1]. Every matrix built here
// has the third column (0, 0, 1). With y down the page, positive angles turn clockwise.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "model/geometry/geometry_types.h"

namespace sheet {

using SheetMatrix = std::array<std::array<double, 3>, 3>;

void MakeScaleMatrix(SheetMatrix& m, int32_t cx, int32_t cy, float sx, float sy);
SheetMatrix MakeMoveMatrix(double dx, double dy);
SheetMatrix MakeRotateMatrix(int32_t cx, int32_t cy, double angle);

enum class MirrorEdge : int16_t { Top = 0, Right = 1, Bottom = 2, Left = 3 };
// Mirror about an edge of the box (min and max corners); none for an edge code outside the four.
std::optional<SheetMatrix> MakeMirrorMatrix(MirrorEdge edge, const model::BoundingBox& box);

// Each coordinate becomes trunc(value + 0.5), so -0.7 gives 0 and 2.5 gives 3. A result outside the
// 32-bit range is platform::RunTimeError, the point unchanged.
void TransformPoint(const SheetMatrix& m, model::Point& p);
// The same rule for a point given by fractional or wide coordinates.
model::Point TransformXY(const SheetMatrix& m, double x, double y);

// Min and max corner of the first count points, from the empty box (count 0 gives the empty box).
model::BoundingBox GetPointsRect(std::span<const model::Point> points, int16_t count);
model::BoundingBox GetTwoPointRect(model::Point p, model::Point q);

// Moves p to the foot of its perpendicular on the line through a and b (only x for a vertical line,
// only y for a horizontal one); rounded to the nearest, halves to even.
void ProjectPointOnLine(model::Point& p, model::Point a, model::Point b);
// The same on the line a·x + b·y + c = 0.
void ProjectPointOnLineEq(model::Point& p, double a, double b, double c);

}  // namespace sheet
