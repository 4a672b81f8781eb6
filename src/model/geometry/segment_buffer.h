#pragma once
// The reusable buffer of separate segments that room hatches are drawn from with one poly-polyline
// call: two points per segment and a count of 2 for each. It only grows, and its counts stay 2, so a
// drawing fills the points and never rewrites the counts.
#include <cstdint>
#include <vector>

#include "model/point.h"

namespace model {

struct SegmentBuffer {
    std::vector<Point> LineBufPoints;    // slots 0..2n
    std::vector<int32_t> LineBufCounts;  // slots 0..n, each 2
    int32_t LineBufSize = 0;             // n, the segments it holds
};

// Room for at least n segments; the points are not kept when it grows. The first call, even for 0,
// makes room for 2.
void ReserveLineBuffer(SegmentBuffer& buffer, int32_t n);

}  // namespace model
