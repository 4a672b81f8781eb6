#include "sheet/engine/sheet_pixel_matrix.h"

#include <stdexcept>

#include "platform/run_time_error.h"

namespace sheet {

void SetIdentityMatrix(SheetMatrix& m) {
    for (size_t r = 0; r < 3; ++r)
        for (size_t c = 0; c < 3; ++c) m[r][c] = r == c ? 1.0 : 0.0;
}

void MultPixelMatrix(const platform::Canvas& target, SheetMatrix& m) {
    // A unit scale mode has its origin at 0; a user scale has ScaleLeft and ScaleTop.
    const double sx = target.ScaleX(1.0, platform::ScaleUnits::User, platform::ScaleUnits::Pixels);
    const double sy = target.ScaleY(1.0, platform::ScaleUnits::User, platform::ScaleUnits::Pixels);
    const double left = target.ScaleMode() == platform::ScaleUnits::User ? target.ScaleLeft() : 0.0;
    const double top = target.ScaleMode() == platform::ScaleUnits::User ? target.ScaleTop() : 0.0;
    // Row vectors: p' = p · m · P with P = [[sx, 0, 0], [0, sy, 0], [-left·sx, -top·sy, 1]].
    SheetMatrix out{};
    for (size_t r = 0; r < 3; ++r) {
        out[r][0] = m[r][0] * sx + m[r][2] * (-left * sx);
        out[r][1] = m[r][1] * sy + m[r][2] * (-top * sy);
        out[r][2] = m[r][2];
    }
    m = out;
}

std::vector<model::Point> TransformPoints(const SheetMatrix& m, std::span<const model::Point> points,
                                          int16_t count) {
    // A damaged file's polygon may count more points than it holds.
    if (count < 0 || static_cast<size_t>(count) > points.size())
        throw platform::RunTimeError(platform::RunTimeCode::Subscript,
                                     "polygon has fewer points than its count");
    std::vector<model::Point> out;
    out.reserve(static_cast<size_t>(count));
    for (int16_t i = 0; i < count; ++i) {
        const model::Point& p = points[static_cast<size_t>(i)];
        out.push_back(TransformXY(m, p.x, p.y));
    }
    return out;
}

}  // namespace sheet
