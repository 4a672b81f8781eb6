#pragma once
// The matrices that carry plan or sheet coordinates onto a canvas's device pixels: the target's own
// pixel transform, the placement of a symbol in the plan, and points carried through them. These are
// drawing transforms: a coordinate lands on the pixel floor(v + 0.5), so negative coordinates round
// the same way as positive ones (the stored-coordinate transforms of sheet_matrix.h keep their rule).
#include <cstdint>
#include <span>
#include <vector>

#include "model/point.h"
#include "platform/canvas.h"
#include "sheet/engine/sheet_matrix.h"

namespace sheet {

void SetIdentityMatrix(SheetMatrix& m);

// c := a × b. c may be a: MultMatrix(m, x, m) appends x after the transforms already in m.
void MultMatrix(const SheetMatrix& a, const SheetMatrix& b, SheetMatrix& c);

// m := m × T(-left, -top) × S(sx, sy) with left and top the target's ScaleLeft and ScaleTop rounded,
// and (sx, sy) its pixels per scale unit: for the printer and a metafile from ScaleX and ScaleY of one
// unit; for a picture box its client pixels (outer size less its border, truncated) over its
// ScaleWidth and ScaleHeight, each truncated.
void MultPixelMatrix(const platform::Canvas& target, SheetMatrix& m);

// m := m × T(-x0, -y0) × S(sx, sy) × T(-x1, -y1') × R(cos, sin) × T(tx, ty), with y1' = -y1 when sy is
// negative: a symbol's base point to the origin, scaled (negative mirrors), offset in scaled units,
// turned so that its x axis runs along (cos, sin), and moved to (tx, ty).
void MakePlacementMatrix(int32_t x0, int32_t y0, int32_t x1, int32_t y1, double sx, double sy, double cos,
                         double sin, int32_t tx, int32_t ty, SheetMatrix& m);

// One point through m onto its pixel. A result outside 32 bits is platform::RunTimeError.
model::Point PixelPoint(const SheetMatrix& m, double x, double y);

// The first count points replaced by their transforms. A count beyond the points is
// platform::RunTimeError, and so is a result outside 32 bits.
void TransformPointsInPlace(const SheetMatrix& m, std::span<model::Point> points, int32_t count);

// The transforms of the first count points in a new array; the input is unchanged.
std::vector<model::Point> TransformPoints(const SheetMatrix& m, std::span<const model::Point> points,
                                          int32_t count);

}  // namespace sheet
