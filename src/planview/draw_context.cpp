/*
 * Turns plan millimetres into the whole device pixels that drawing calls take, and manages the
 * scratch buffers for it. Lengths are divided by the context's zoom, and results in double pass
 * through one clamp before they become 32-bit integers.
 */
#include "planview/draw_context.h"

#include <cmath>
#include <limits>

#include "platform/numbers.h"

namespace planview {
namespace {

int32_t ClampedPixel(double v) {
    // A pixel beyond the 32-bit range lies far outside any device; clamping keeps it outside.
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    // The negated test also catches NaN, which fails every comparison and so never reaches the
    // cast.
    if (!(v >= lo)) return std::numeric_limits<int32_t>::min();
    if (v > hi) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}

}  // namespace

void ReserveLineBuffer(SegmentBuffer& buffer, size_t n) {
    // The vectors never shrink here, so their size can exceed n; a draw call needs the caller's
    // own segment count.
    if (n <= buffer.LineBufCounts.size()) return;
    buffer.LineBufCounts.assign(n, 2);
    buffer.LineBufPoints.resize(2 * n);
}

ZumenDrawMode SetZumenDrawMode(DrawContext& ctx, ZumenDrawMode mode) {
    const ZumenDrawMode previous = ctx.drawMode;
    ctx.drawMode = mode;
    return previous;
}

int32_t PenWidthOf(const DrawContext& ctx, double millimetres) {
    // At ZoomX 27 a width of 120 mm gives 4.44, rounds to 4 and becomes 5; one that rounds to 0
    // becomes 1.
    return ClampedPixel(platform::RoundHalfEven(millimetres / ctx.ZoomX)) | 1;
}

int32_t ThinLinePixels(const platform::Canvas& target) {
    if (target.Kind() != platform::DeviceKind::Printer) return 1;
    const double px = platform::RoundHalfEven(
        target.ScaleX(0.1, platform::ScaleUnits::Millimeters, platform::ScaleUnits::Pixels));
    return px < 1 ? 1 : ClampedPixel(px);
}

std::span<const model::Point> ToDevicePoints(DrawContext& ctx, std::span<const model::Point> points) {
    const double left = ctx.target.ScaleLeft();
    const double top = ctx.target.ScaleTop();
    ctx.DevicePoints.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // Halves go up here, unlike the half-to-even rounding of pen widths: 2.5 becomes 3 and
        // -2.5 becomes -2, which keeps the spacing even across the origin.
        ctx.DevicePoints[i] = {ClampedPixel(std::floor((points[i].x - left) / ctx.ZoomX + 0.5)),
                               ClampedPixel(std::floor((points[i].y - top) / ctx.ZoomY + 0.5))};
    }
    return ctx.DevicePoints;
}

}  // namespace planview
