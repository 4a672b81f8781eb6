/*
 * Builds translation and mirror matrices and applies them to points. Transform computes in double,
 * and the floored and rounded variants make whole coordinates of its result through Coordinate,
 * which throws if a value does not fit.
 */
#include "editor/transform_matrix.h"

#include <cmath>
#include <limits>

#include "model/geometry/geometry_types.h"
#include "platform/numbers.h"

namespace editor {
namespace {

TransformMatrix Identity() {
    TransformMatrix t;
    t(0, 0) = 1;
    t(1, 1) = 1;
    t(2, 2) = 1;
    return t;
}

int32_t Coordinate(double v) {
    // Written as a negated range test so that NaN, which fails both comparisons, also throws. The
    // cast below would be undefined for such values.
    if (!(v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()))
        throw model::GeometryError(model::GeometryFault::Overflow, "a transformed point is out of range");
    return static_cast<int32_t>(v);
}

}  // namespace

TransformMatrix TranslationMatrix(int32_t dx, int32_t dy) {
    TransformMatrix t = Identity();
    t(2, 0) = static_cast<float>(dx);
    t(2, 1) = static_cast<float>(dy);
    return t;
}

TransformMatrix MirrorAboutHorizontal(int32_t a) {
    TransformMatrix t = Identity();
    t(1, 1) = -1;
    // Gives y' = 2a - y: with a = 100, y = 30 becomes 170. Doubling in floating point avoids
    // integer overflow for a large a.
    t(2, 1) = static_cast<float>(2.0 * a);
    return t;
}

TransformMatrix MirrorAboutVertical(int32_t a) {
    TransformMatrix t = Identity();
    t(0, 0) = -1;
    t(2, 0) = static_cast<float>(2.0 * a);
    return t;
}

bool IsMirror(const TransformMatrix& t) {
    const float product = t(0, 0) * t(1, 1);
    // Two flips multiply to a positive value, so a half turn is no mirror.
    return product < 0;
}

TransformedPoint Transform(const TransformMatrix& t, model::Point p) {
    const double x = p.x;
    const double y = p.y;
    return {double(t(0, 0)) * x + double(t(1, 0)) * y + double(t(2, 0)),
            double(t(0, 1)) * x + double(t(1, 1)) * y + double(t(2, 1))};
}

model::Point TransformFloored(const TransformMatrix& t, model::Point p) {
    const TransformedPoint q = Transform(t, p);
    // Floor goes down for negatives too: -0.5 becomes -1, where a bare cast would give 0.
    return {Coordinate(std::floor(q.x)), Coordinate(std::floor(q.y))};
}

model::Point TransformRounded(const TransformMatrix& t, model::Point p) {
    const TransformedPoint q = Transform(t, p);
    return {RoundedCoordinate(q.x), RoundedCoordinate(q.y)};
}

int32_t RoundedCoordinate(double v) {
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return Coordinate(platform::RoundHalfEven(v));
}

}  // namespace editor
