/*
 * Grows a segment buffer on demand and never shrinks it.
 */
#include "model/geometry/segment_buffer.h"

#include <cstddef>

namespace model {

namespace {

constexpr int32_t kFirstSize = 2;

void Resize(SegmentBuffer& buffer, int32_t n) {
    // Only the added slots are filled with 2; the old ones hold 2 already, so growth keeps the
    // counts valid.
    buffer.LineBufCounts.resize(static_cast<size_t>(n) + 1, 2);
    buffer.LineBufPoints.assign(2 * static_cast<size_t>(n) + 1, Point{});
    buffer.LineBufSize = n;
}

}  // namespace

void ReserveLineBuffer(SegmentBuffer& buffer, int32_t n) {
    if (buffer.LineBufSize < n) {
        Resize(buffer, n);
    } else if (buffer.LineBufSize == 0) {
        Resize(buffer, kFirstSize);
    }
}

}  // namespace model
