/*
 * Builds the matrices for scaling, moving, rotating and mirroring, and applies them to integer
 * points. The translation row of each matrix holds whatever keeps its centre or mirror axis in
 * place, so one multiplication does the whole transform. Transformed points and projected points
 * are rounded by different rules, each with its own helper that throws when a coordinate does not
 * fit 32 bits.
 */
#include "sheet/engine/sheet_matrix.h"

#include <cmath>
#include <stdexcept>

#include "model/geometry/geometry_boxes.h"
#include "platform/numbers.h"
#include "platform/run_time_error.h"

namespace sheet {
namespace {

int32_t TruncHalfUp(double v) {
    double t = std::trunc(v + 0.5);
    // Written as a negated range test so that NaN, which fails both comparisons, throws too.
    if (!(t >= INT32_MIN && t <= INT32_MAX))
        throw platform::RunTimeError(platform::RunTimeCode::Overflow, "transformed sheet point out of range");
    return static_cast<int32_t>(t);
}

int32_t ProjectedRounded(double v) {
    std::optional<int32_t> r = platform::ToInt32(v);
    if (!r)
        throw platform::RunTimeError(platform::RunTimeCode::Overflow, "projected sheet point out of range");
    return *r;
}

}  // namespace

void MakeScaleMatrix(SheetMatrix& m, int32_t cx, int32_t cy, float sx, float sy) {
    const double x = cx, y = cy, fx = sx, fy = sy;
    // The last row keeps (cx, cy) fixed. With cx 100 and sx 2 it holds -100, so x 100 stays at 100
    // and 110 goes to 120.
    m = {{{fx, 0, 0}, {0, fy, 0}, {x - x * fx, y - y * fy, 1}}};
}

SheetMatrix MakeMoveMatrix(double dx, double dy) {
    return {{{1, 0, 0}, {0, 1, 0}, {dx, dy, 1}}};
}

// The angle is in radians. A quarter turn about (10, 0) has the last row (10, -10) and takes (15,
// 0) to (10, 5).
SheetMatrix MakeRotateMatrix(int32_t cx, int32_t cy, double angle) {
    const double c = std::cos(angle), s = std::sin(angle), x = cx, y = cy;
    return {{{c, s, 0}, {-s, c, 0}, {x - x * c + y * s, y - y * c - x * s, 1}}};
}

std::optional<SheetMatrix> MakeMirrorMatrix(MirrorEdge edge, const model::BoundingBox& box) {
    // Mirroring about y gives y' = 2y - y0 for a point at y0: with the edge at 50, 30 goes to 70.
    auto aboutY = [](double y) { return SheetMatrix{{{1, 0, 0}, {0, -1, 0}, {0, 2 * y, 1}}}; };
    auto aboutX = [](double x) { return SheetMatrix{{{-1, 0, 0}, {0, 1, 0}, {2 * x, 0, 1}}}; };
    switch (edge) {
        case MirrorEdge::Top:
            return aboutY(box.min.y);
        case MirrorEdge::Right:
            return aboutX(box.max.x);
        case MirrorEdge::Bottom:
            return aboutY(box.max.y);
        case MirrorEdge::Left:
            return aboutX(box.min.x);
    }
    return std::nullopt;
}

model::Point TransformXY(const SheetMatrix& m, double x, double y) {
    return {TruncHalfUp(x * m[0][0] + y * m[1][0] + m[2][0]),
            TruncHalfUp(x * m[0][1] + y * m[1][1] + m[2][1])};
}

void TransformPoint(const SheetMatrix& m, model::Point& p) {
    p = TransformXY(m, p.x, p.y);
}

// The count must not exceed the span's size, as the indexing does not check it.
model::BoundingBox GetPointsRect(std::span<const model::Point> points, int16_t count) {
    model::BoundingBox box = model::InitBoundingBox();
    for (int32_t i = 0; i < count; ++i) model::ExtendBoundingBox(box, points[static_cast<size_t>(i)]);
    return box;
}

model::BoundingBox GetTwoPointRect(model::Point p, model::Point q) {
    const std::array<model::Point, 2> points{p, q};
    return GetPointsRect(points, 2);
}

void ProjectPointOnLine(model::Point& p, model::Point a, model::Point b) {
    // Two equal points also end here and are treated as a vertical line, which keeps a zero
    // divisor out of the general case.
    if (a.x == b.x) {
        p.x = a.x;
    } else if (a.y == b.y) {
        p.y = a.y;
    } else {
        // The coefficients of the line through a and b, exact in 64 bits.
        ProjectPointOnLineEq(p, static_cast<double>(int64_t{b.y} - a.y),
                             static_cast<double>(int64_t{a.x} - b.x),
                             static_cast<double>(int64_t{b.x} * a.y - int64_t{a.x} * b.y));
    }
}

// The coefficients a and b must not both be zero, since d divides both results. For 10x - 10y = 0
// and p at (10, 0), d is 200 and the foot is (5, 5). Both coordinates are computed from the old p
// before it is assigned, so a throw leaves it unchanged.
void ProjectPointOnLineEq(model::Point& p, double a, double b, double c) {
    const double x = p.x, y = p.y, d = a * a + b * b;
    model::Point foot{ProjectedRounded((b * b * x - a * b * y - a * c) / d),
                      ProjectedRounded((a * a * y - a * b * x - b * c) / d)};
    p = foot;
}

}  // namespace sheet
