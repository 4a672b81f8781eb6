#pragma once
// The 3 x 3 matrix every move, mirror and copy of elements goes through. Points are row vectors, so the
// translation sits in row 2; the entries are single precision and the products are formed in double.
#include <array>
#include <cstddef>
#include <cstdint>

#include "model/point.h"

namespace editor {

struct TransformMatrix {
    std::array<std::array<float, 3>, 3> m{};  // m[i][j]; the third column is 0, 0, 1 and never read

    float& operator()(int i, int j) { return m[static_cast<size_t>(i)][static_cast<size_t>(j)]; }
    float operator()(int i, int j) const { return m[static_cast<size_t>(i)][static_cast<size_t>(j)]; }
};

TransformMatrix TranslationMatrix(int32_t dx, int32_t dy);
// Mirror about the horizontal line y = a, and about the vertical line x = a.
TransformMatrix MirrorAboutHorizontal(int32_t a);
TransformMatrix MirrorAboutVertical(int32_t a);

// The product m(0,0)·m(1,1) in single precision is below 0.
bool IsMirror(const TransformMatrix& t);

// The transformed point before any rounding.
struct TransformedPoint {
    double x = 0;
    double y = 0;
};
TransformedPoint Transform(const TransformMatrix& t, model::Point p);

// Vertices are floored (1234.9999 gives 1234); base lines and label positions are rounded, halves to
// even. A result outside 32 bits throws model::GeometryError.
model::Point TransformFloored(const TransformMatrix& t, model::Point p);
model::Point TransformRounded(const TransformMatrix& t, model::Point p);

// A fraction as a stored coordinate, halves to even; outside 32 bits throws model::GeometryError.
int32_t RoundedCoordinate(double v);

}  // namespace editor
