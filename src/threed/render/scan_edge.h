#pragma once
// The records of the scan-edge table: one per outline edge that covers a scan line, the first ones the
// heads of the row buckets, and beside each its intensity along the edge.
#include <cstdint>

namespace threed::render {

struct ScanEdge {
    float TopX = 0;     // x of the upper end, or where the edge crosses ViewTop
    float TopY = 0;     // y of the upper end until set up, then the first scan row
    float BottomX = 0;  // x of the lower end
    float BottomY = 0;
    int16_t RowsLeft = 0;  // rows still to step; 0 until activated
    int16_t Rows = 0;      // rows the edge covers
    int32_t PlaneIndex = 0;
    int16_t EdgeClass = 0;  // 0 opening, 1 opaque, 2 translucent, 3 two-sided
    float X = 0;            // x on the current row, XAcc / 32768
    int32_t XAcc = 0;       // 15 fraction bits
    int32_t XStep = 0;      // per row, 15 fraction bits
    int32_t BucketNext = 0;
    int32_t BucketPrev = 0;
    int32_t RingPrev = 0;
    int32_t RingNext = 0;
};

struct ScanEdgeExtra {
    int16_t Shade = 0;      // light x 1024 on the current row
    int32_t ShadeAcc = 0;   // 15 fraction bits
    int32_t ShadeStep = 0;  // per row, 15 fraction bits
};

// Edge x is held with 15 fraction bits in 32 bits: this many pixels either side of column 0.
inline constexpr float kEdgeXLimit = 65535.0f;

}  // namespace threed::render
