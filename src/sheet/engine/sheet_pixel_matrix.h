#pragma once
// The matrix from a canvas's scale units to its device pixels, and points carried through a matrix,
// for the drawing that places sheet polygons in device pixels.
#include <cstdint>
#include <span>
#include <vector>

#include "model/point.h"
#include "platform/canvas.h"
#include "sheet/engine/sheet_matrix.h"

namespace sheet {

void SetIdentityMatrix(SheetMatrix& m);

// m := m followed by the move by (-ScaleLeft, -ScaleTop) and the scaling to the canvas's pixels per
// scale unit, so that m carries a point of the caller's units onto the canvas's device pixels.
void MultPixelMatrix(const platform::Canvas& target, SheetMatrix& m);

// The first count points carried through m, each coordinate trunc(value + 0.5). A count beyond the
// points is std::out_of_range; a result outside 32 bits std::overflow_error.
std::vector<model::Point> TransformPoints(const SheetMatrix& m, std::span<const model::Point> points,
                                          int16_t count);

}  // namespace sheet
