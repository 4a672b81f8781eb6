/*
 * Builds 3×3 matrices that carry drawing coordinates to device pixels and sends points through
 * them. Points are row vectors with the translation in the third row, so multiplying on the right
 * adds a step that runs after those already in the matrix. The builders append to the caller's m
 * without resetting it, so it must hold a valid matrix, such as the identity, beforehand. Point
 * coordinates are rounded and range-checked once, when they pass through the finished matrix.
 */
#include "sheet/engine/sheet_pixel_matrix.h"

#include <cmath>
#include <limits>

#include "platform/numbers.h"
#include "platform/run_time_error.h"

namespace sheet {
namespace {

int32_t PixelCoordinate(double v) {
    const double p = std::floor(v + 0.5);
    // Written as a negated in-range test so that NaN, which fails both comparisons, throws too;
    // casting such a value to int32_t would be undefined behaviour.
    if (!(p >= std::numeric_limits<int32_t>::min() && p <= std::numeric_limits<int32_t>::max()))
        throw platform::RunTimeError(platform::RunTimeCode::Overflow, "pixel coordinate outside 32 bits");
    return static_cast<int32_t>(p);
}

// The total for both edges of one dimension: ClientPixels subtracts it once.
int32_t BorderPixels(const platform::Canvas& box) {
    switch (box.BorderStyle()) {
        case platform::BorderStyle::None:
            return 0;
        case platform::BorderStyle::FixedSingle:
            return box.Appearance() == platform::Appearance::ThreeD ? 4 : 2;
    }
    return 0;
}

// The outer size of a picture box comes back in its container's units; a container without units
// of its own measures in twips.
double ClientPixels(const platform::Canvas& box, double outer, bool vertical) {
    platform::ScaleUnits units = box.ContainerScaleMode();
    if (units == platform::ScaleUnits::User) units = platform::ScaleUnits::Twips;
    const double px = vertical ? box.ScaleY(outer, units, platform::ScaleUnits::Pixels)
                               : box.ScaleX(outer, units, platform::ScaleUnits::Pixels);
    // The round trip through twips may land a hair below a whole pixel count.
    return std::trunc(px - BorderPixels(box) + 1e-6);
}

}  // namespace

void SetIdentityMatrix(SheetMatrix& m) {
    for (size_t r = 0; r < 3; ++r)
        for (size_t c = 0; c < 3; ++c) m[r][c] = r == c ? 1.0 : 0.0;
}

void MultMatrix(const SheetMatrix& a, const SheetMatrix& b, SheetMatrix& c) {
    for (size_t r = 0; r < 3; ++r) {
        // Row r of a is read whole before row r of c is written, so c may be a.
        const std::array<double, 3> row = a[r];
        // c must not be b: writing row 0 of the result would overwrite b[0], which rows 1 and 2
        // still need.
        for (size_t k = 0; k < 3; ++k) c[r][k] = row[0] * b[0][k] + row[1] * b[1][k] + row[2] * b[2][k];
    }
}

void MultPixelMatrix(const platform::Canvas& target, SheetMatrix& m) {
    // A factor left at 0 flattens its axis: a ScaleWidth that truncates to 0 sends every x to 0
    // instead of dividing by zero.
    float sx = 0;
    float sy = 0;
    switch (target.Kind()) {
        case platform::DeviceKind::Printer:
        case platform::DeviceKind::Metafile:
            sx = static_cast<float>(target.ScaleX(1.0, target.ScaleMode(), platform::ScaleUnits::Pixels));
            sy = static_cast<float>(target.ScaleY(1.0, target.ScaleMode(), platform::ScaleUnits::Pixels));
            break;
        case platform::DeviceKind::Picture: {
            const double w = std::trunc(target.ScaleWidth());
            const double h = std::trunc(target.ScaleHeight());
            if (w != 0) sx = static_cast<float>(ClientPixels(target, target.Width(), false) / w);
            if (h != 0) sy = static_cast<float>(ClientPixels(target, target.Height(), true) / h);
            break;
        }
    }
    const double left = platform::RoundHalfEven(target.ScaleLeft());
    const double top = platform::RoundHalfEven(target.ScaleTop());
    // The shift goes before the scale because ScaleLeft and ScaleTop are in scale units, not
    // pixels.
    SheetMatrix shift = MakeMoveMatrix(-left, -top);
    MultMatrix(m, shift, m);
    SheetMatrix scale{};
    SetIdentityMatrix(scale);
    scale[0][0] = sx;
    scale[1][1] = sy;
    MultMatrix(m, scale, m);
}

void MakePlacementMatrix(int32_t x0, int32_t y0, int32_t x1, int32_t y1, double sx, double sy, double cos,
                         double sin, int32_t tx, int32_t ty, SheetMatrix& m) {
    // A mirrored symbol needs its offset mirrored too: with sy = -1, y1 = 10 and a point 30 from
    // the base, -30 + 10 = -20 mirrors 30 - 10 = 20.
    if (sy < 0) y1 = -y1;
    SheetMatrix step = MakeMoveMatrix(-double(x0), -double(y0));
    MultMatrix(m, step, m);
    SetIdentityMatrix(step);
    step[0][0] = sx;
    step[1][1] = sy;
    MultMatrix(m, step, m);
    MultMatrix(m, MakeMoveMatrix(-double(x1), -double(y1)), m);
    SetIdentityMatrix(step);
    // Row 0 is where the x axis goes and row 1 where the y axis goes: cos = 0, sin = 1 takes (1,
    // 0) to (0, 1) and (0, 1) to (-1, 0).
    step[0][0] = cos;
    step[1][0] = -sin;
    step[0][1] = sin;
    step[1][1] = cos;
    MultMatrix(m, step, m);
    MultMatrix(m, MakeMoveMatrix(tx, ty), m);
}

// Ignores the third column of m, so m must be affine.
model::Point PixelPoint(const SheetMatrix& m, double x, double y) {
    return {PixelCoordinate(x * m[0][0] + y * m[1][0] + m[2][0]),
            PixelCoordinate(x * m[0][1] + y * m[1][1] + m[2][1])};
}

void TransformPointsInPlace(const SheetMatrix& m, std::span<model::Point> points, int32_t count) {
    // A bad count is caught before any point is written, but an overflow in a later point throws
    // with the earlier ones already replaced.
    if (count < 0 || static_cast<size_t>(count) > points.size())
        throw platform::RunTimeError(platform::RunTimeCode::Subscript, "fewer points than the count");
    for (model::Point& p : points.first(static_cast<size_t>(count))) p = PixelPoint(m, p.x, p.y);
}

std::vector<model::Point> TransformPoints(const SheetMatrix& m, std::span<const model::Point> points,
                                          int32_t count) {
    // A damaged file's polygon may count more points than it holds.
    if (count < 0 || static_cast<size_t>(count) > points.size())
        throw platform::RunTimeError(platform::RunTimeCode::Subscript, "fewer points than the count");
    std::vector<model::Point> out;
    out.reserve(static_cast<size_t>(count));
    for (const model::Point& p : points.first(static_cast<size_t>(count)))
        out.push_back(PixelPoint(m, p.x, p.y));
    return out;
}

}  // namespace sheet
