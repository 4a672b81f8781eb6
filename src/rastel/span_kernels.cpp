// The depth-tested span of one plane (MapLineEx) and the shadow-volume kernels.
#include <cstdint>

#include "rastel/rastel_abi.h"
#include "rastel/span_draw.h"
#include "rastel/span_wide.h"
#include "rastel/wrap_int.h"

namespace rastel {
namespace {

// The reduced opaque case is left out at compile time, not by a run-time test, because
// DrawSpanWide refuses to be instantiated for it. Processors without AVX2 and spans WideSpanFits
// rejects fall through to DrawSpan.
template <SpanCase C>
void Draw(SpanParams& p) {
    if constexpr (C != SpanCase::ReducedOpaque) {
        if (WideSpansAvailable() && WideSpanFits(p, C)) {
            return DrawSpanWide<C>(p);
        }
    }
    DrawSpan<C>(p);
}

}  // namespace
}  // namespace rastel

RASTEL_EXPORT void MapLineEx(SpanParams* span) {
    using rastel::SpanCase;
    SpanParams& p = *span;
    // DrawSpanWide expects the depth row already at the first pixel but adds XStart to the colour
    // and id rows itself, so the colour row moves only by RowOffset here.
    p.ColorRowPtr += p.RowOffset;
    p.DepthRowPtr += p.XStart;
    switch (rastel::CaseOf(p)) {
        case SpanCase::Flat:
            return rastel::Draw<SpanCase::Flat>(p);
        case SpanCase::PlainOpaque:
            return rastel::Draw<SpanCase::PlainOpaque>(p);
        case SpanCase::PlainKeyed:
            return rastel::Draw<SpanCase::PlainKeyed>(p);
        case SpanCase::PlainHalf:
            return rastel::Draw<SpanCase::PlainHalf>(p);
        case SpanCase::ReducedOpaque:
            return rastel::Draw<SpanCase::ReducedOpaque>(p);
        case SpanCase::ReducedKeyed:
            return rastel::Draw<SpanCase::ReducedKeyed>(p);
        case SpanCase::ReducedHalf:
            return rastel::Draw<SpanCase::ReducedHalf>(p);
    }
}

// The two bound rows travel in the colour-row and id-row slots: the far bound advances with the depth
// row, the near bound is indexed by column.
RASTEL_EXPORT void MapLineSdwEx(SpanParams* span) {
    using namespace rastel;
    SpanParams& p = *span;
    p.DepthRowPtr += p.XStart;
    p.ColorRowPtr += p.XStart;
    int32_t* depth = p.DepthRowPtr;
    int32_t* farBound = reinterpret_cast<int32_t*>(p.ColorRowPtr);
    int32_t* const nearBound = p.IdRowPtr;
    int32_t invDepth = p.InvDepth;
    for (int x = p.XStart; x <= p.XEnd; ++x, ++depth, ++farBound) {
        const int32_t w = Sar(invDepth, 15);
        // Stepped before the zero test, so that a pixel without a depth still moves the
        // accumulator on for the next one.
        invDepth = Add(invDepth, p.StepInvDepth);
        if (w == 0) {
            continue;
        }
        const int32_t z = Div(p.DepthNumerator, w);
        const int32_t d = *depth;
        // Smaller depths are nearer. With stored depth 100 and near bound 40, a surface of plane 0
        // at 60 raises the near bound to 60; one of another plane at 150 then pulls a farther far
        // bound in to 150, so 100 lies between them.
        if (p.PlaneId != 0) {
            if (z < d && z > nearBound[x]) {
                nearBound[x] = 0;
            }
            if (z >= d && z < *farBound) {
                *farBound = z;
            }
        } else {
            if (z > d && z < *farBound) {
                *farBound = RASTEL_FAR_DEPTH;
            }
            if (z <= d && z > nearBound[x]) {
                nearBound[x] = z;
            }
        }
    }
    p.DepthRowPtr = depth;
    p.ColorRowPtr = reinterpret_cast<uint32_t*>(farBound);
    p.InvDepth = invDepth;
}

RASTEL_EXPORT void SetShadow(int16_t x0, int16_t x1, const int32_t* depthRow, int16_t* shadeRow,
                             const int32_t* farRow, const int32_t* nearRow) {
    if (x1 <= x0) {
        return;
    }
    for (int x = x0; x <= x1; ++x) {
        const int32_t nearDepth = nearRow[x], farDepth = farRow[x], d = depthRow[x];
        // Bounds of 60 and 150 enclose depth 100, so shade 700 drops to 512, while 300 stays
        // because a shadow never brightens. A far bound still at RASTEL_FAR_DEPTH means no volume
        // closes behind the pixel.
        if (nearDepth >= 0 && farDepth != RASTEL_FAR_DEPTH && nearDepth <= d && d <= farDepth &&
            shadeRow[x] > 512) {
            shadeRow[x] = 512;
        }
    }
}
