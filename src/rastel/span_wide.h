// The depth-tested span eight pixels at a time, for processors with AVX2 (chosen at run time; the
// library itself is built for the x86-64 baseline). It draws exactly what DrawSpan draws: every
// quotient is the rounded-toward-zero one, every sum and product wraps at 32 bits. The colour, depth
// and id rows must not overlap, as they never do in the renderer.
#pragma once

#include <cstdint>

#include "rastel/rastel_abi.h"
#include "rastel/span_draw.h"
#include "rastel/wrap_int.h"

#if defined(__x86_64__)
#include <immintrin.h>
#define RASTEL_HAS_WIDE_SPANS 1
#define RASTEL_WIDE __attribute__((target("avx2")))
#else
#define RASTEL_HAS_WIDE_SPANS 0
#endif

namespace rastel {

// The cases the wide path draws; the reduced opaque case blends two copies per pixel and stays on
// the pixel-at-a-time path, as do textured spans with a zero texel divisor.
inline bool WideSpanFits(const SpanParams& p, SpanCase c) {
    if (c == SpanCase::Flat) {
        return true;
    }
    if (c == SpanCase::ReducedOpaque || p.TexelDivU == 0) {
        return false;
    }
    const int32_t width = Add(p.MaskU, 1);
    return width != 0 && Div(p.TexelDivV, width) != 0;
}

#if RASTEL_HAS_WIDE_SPANS

inline bool WideSpansAvailable() {
    static const bool available = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return available;
}

namespace wide {

// Division by a divisor that holds over the span: the magnitudes divide as unsigned numbers through a
// 32-bit reciprocal in the add-and-halve form, exact for every 32-bit dividend; then the sign. The
// one quotient that does not fit wraps, as Div does.
class Divisor {
  public:
    RASTEL_WIDE explicit Divisor(int32_t d) {
        const uint32_t m = d < 0 ? 0u - static_cast<uint32_t>(d) : static_cast<uint32_t>(d);
        const int l = m <= 1 ? 0 : 32 - __builtin_clz(m - 1);  // the smallest l with 2^l >= m
        const uint64_t factor = (((uint64_t{1} << l) - m) << 32) / m + 1;
        factor_ = _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(factor)));
        firstShift_ = _mm_cvtsi32_si128(l < 1 ? l : 1);
        secondShift_ = _mm_cvtsi32_si128(l > 1 ? l - 1 : 0);
        sign_ = _mm256_set1_epi32(d < 0 ? -1 : 0);
    }

    RASTEL_WIDE __m256i Divide(__m256i n) const {
        const __m256i a = _mm256_abs_epi32(n);  // -2^31 keeps its magnitude as an unsigned number
        const __m256i even = _mm256_srli_epi64(_mm256_mul_epu32(a, factor_), 32);
        const __m256i odd = _mm256_mul_epu32(_mm256_srli_epi64(a, 32), factor_);
        const __m256i high = _mm256_blend_epi32(even, odd, 0xAA);
        const __m256i halved = _mm256_srl_epi32(_mm256_sub_epi32(a, high), firstShift_);
        const __m256i q = _mm256_srl_epi32(_mm256_add_epi32(high, halved), secondShift_);
        const __m256i negative = _mm256_srai_epi32(_mm256_xor_si256(n, sign_), 31);
        return _mm256_sub_epi32(_mm256_xor_si256(q, negative), negative);
    }

  private:
    __m256i factor_;
    __m128i firstShift_;
    __m128i secondShift_;
    __m256i sign_;
};

// numerator / w per lane where the depth divisor differs across the lanes. A 32-bit quotient rounded
// once in double precision and then truncated is the exact one (the quotient lies at least 1/|w| from
// the next integer, far more than the rounding); -2^31 / -1 converts to -2^31, the wrapped value.
RASTEL_WIDE inline __m256i DepthPerLane(int32_t numerator, __m256i w) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i safe = _mm256_blendv_epi8(w, _mm256_set1_epi32(1), _mm256_cmpeq_epi32(w, zero));
    const __m256d n = _mm256_set1_pd(static_cast<double>(numerator));
    const __m128i low =
        _mm256_cvttpd_epi32(_mm256_div_pd(n, _mm256_cvtepi32_pd(_mm256_castsi256_si128(safe))));
    const __m128i high =
        _mm256_cvttpd_epi32(_mm256_div_pd(n, _mm256_cvtepi32_pd(_mm256_extracti128_si256(safe, 1))));
    return _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
}

// start, start + step, ... start + 7 step, wrapping.
RASTEL_WIDE inline __m256i Lanes(int32_t start, int32_t step) {
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    return _mm256_add_epi32(_mm256_set1_epi32(start), _mm256_mullo_epi32(lane, _mm256_set1_epi32(step)));
}

RASTEL_WIDE inline bool AllSet(__m256i mask) {
    return _mm256_movemask_epi8(mask) == -1;
}

// Writes value where mask is set: a plain store when every lane is, otherwise the old row blended in
// (all eight pixels lie in the span), or a masked store for the span's last pixels.
RASTEL_WIDE inline void Put(int32_t* at, __m256i value, __m256i mask, bool whole) {
    if (whole) {
        if (!AllSet(mask)) {
            value = _mm256_blendv_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)), value, mask);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), value);
    } else {
        _mm256_maskstore_epi32(at, mask, value);
    }
}

RASTEL_WIDE inline __m256i Get(const int32_t* at, __m256i mask, bool whole) {
    return whole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)) : _mm256_maskload_epi32(at, mask);
}

}  // namespace wide

template <SpanCase C>
RASTEL_WIDE void DrawSpanWide(SpanParams& p) {
    static_assert(C != SpanCase::ReducedOpaque, "the reduced opaque case has no wide path");
    constexpr bool flat = C == SpanCase::Flat;
    constexpr bool half = C == SpanCase::PlainHalf || C == SpanCase::ReducedHalf;
    constexpr bool keyed = C == SpanCase::PlainKeyed || C == SpanCase::ReducedKeyed || half;
    int32_t* const colour = reinterpret_cast<int32_t*>(p.ColorRowPtr);
    int32_t* const id = p.IdRowPtr;
    int32_t* const depth = p.DepthRowPtr;
    const RastelTexture& full = p.TexturesPtr[p.TextureIndex];
    int32_t flatColour = 0;
    if constexpr (flat) {
        flatColour = static_cast<int32_t>(p.TexturesPtr[full.PrevLevel].Pixels[0]);
    } else {
        const int32_t width = Add(p.MaskU, 1);
        p.TexelDivV = width == 0 ? 0 : Div(p.TexelDivV, width);
        p.MaskV = Mul(p.MaskV, width);
    }
    const int count = p.XEnd >= p.XStart ? p.XEnd - p.XStart + 1 : 0;
    const int32_t numerator = p.DepthNumerator;
    // WideSpanFits has ruled out zero divisors for the textured cases.
    const wide::Divisor byU(flat || p.TexelDivU == 0 ? 1 : p.TexelDivU),
        byV(flat || p.TexelDivV == 0 ? 1 : p.TexelDivV);
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i inv = wide::Lanes(p.InvDepth, p.StepInvDepth), u = wide::Lanes(p.AccU, p.StepU),
            v = wide::Lanes(p.AccV, p.StepV);
    const __m256i invStep = _mm256_set1_epi32(Mul(p.StepInvDepth, 8));
    const __m256i uStep = _mm256_set1_epi32(Mul(p.StepU, 8)), vStep = _mm256_set1_epi32(Mul(p.StepV, 8));
    const __m256i originU = _mm256_set1_epi32(p.OriginU), originV = _mm256_set1_epi32(p.OriginV);
    const __m256i maskU = _mm256_set1_epi32(p.MaskU), maskV = _mm256_set1_epi32(p.MaskV);
    const __m256i key = _mm256_set1_epi32(p.KeyColor), plane = _mm256_set1_epi32(p.PlaneId);
    const __m256i zero = _mm256_setzero_si256(), ones = _mm256_set1_epi32(-1);
    const int* const texels = reinterpret_cast<const int*>(full.Pixels);
    int32_t lastW = 0, lastZ = 0;
    for (int done = 0; done < count; done += 8) {
        const int x = p.XStart + done;
        const bool whole = count - done >= 8;
        const __m256i inSpan = whole ? ones : _mm256_cmpgt_epi32(_mm256_set1_epi32(count - done), lane);
        const __m256i w = _mm256_srai_epi32(inv, 15);
        const int32_t w0 = _mm256_cvtsi256_si32(w);
        __m256i z;
        if (wide::AllSet(_mm256_cmpeq_epi32(w, _mm256_set1_epi32(w0)))) {
            if (w0 != lastW) {
                lastZ = w0 == 0 ? 0 : Div(numerator, w0);
                lastW = w0;
            }
            z = _mm256_set1_epi32(lastZ);
        } else {
            z = wide::DepthPerLane(numerator, w);
        }
        const __m256i live = _mm256_andnot_si256(_mm256_cmpeq_epi32(w, zero), inSpan);
        const __m256i oldDepth = wide::Get(depth + done, live, whole);
        const __m256i pass = _mm256_and_si256(live, _mm256_cmpgt_epi32(oldDepth, z));
        if constexpr (C == SpanCase::ReducedHalf) {
            // A nearer pixel loses its id to the glass in front of it.
            const __m256i hidden = _mm256_andnot_si256(pass, live);
            if (!_mm256_testz_si256(hidden, hidden)) {
                wide::Put(id + x, ones, hidden, whole);
            }
        }
        if (!_mm256_testz_si256(pass, pass)) {
            __m256i draw = pass;
            __m256i texel;
            if constexpr (flat) {
                texel = _mm256_set1_epi32(flatColour);
            } else {
                const __m256i column = _mm256_and_si256(
                    byU.Divide(_mm256_add_epi32(originU, _mm256_mullo_epi32(z, _mm256_srai_epi32(u, 10)))),
                    maskU);
                const __m256i rowPart = _mm256_and_si256(
                    byV.Divide(_mm256_add_epi32(originV, _mm256_mullo_epi32(z, _mm256_srai_epi32(v, 10)))),
                    maskV);
                texel = _mm256_mask_i32gather_epi32(zero, texels, _mm256_add_epi32(column, rowPart), pass, 4);
                if constexpr (keyed) {
                    draw = _mm256_andnot_si256(_mm256_cmpeq_epi32(texel, key), pass);
                }
            }
            if constexpr (half) {
                const __m256i old = wide::Get(colour + x, draw, whole);
                const __m256i halves = _mm256_set1_epi32(0x7F7F7F);
                texel = _mm256_add_epi32(_mm256_and_si256(_mm256_srli_epi32(old, 1), halves),
                                         _mm256_and_si256(_mm256_srli_epi32(texel, 1), halves));
            } else {
                wide::Put(depth + done, z, draw, whole);
            }
            wide::Put(colour + x, texel, draw, whole);
            wide::Put(id + x, plane, draw, whole);
        }
        inv = _mm256_add_epi32(inv, invStep);
        u = _mm256_add_epi32(u, uStep);
        v = _mm256_add_epi32(v, vStep);
    }
    p.DepthRowPtr = depth + count;
    p.InvDepth = Add(p.InvDepth, Mul(p.StepInvDepth, count));
    if constexpr (!flat) {
        p.AccU = Add(p.AccU, Mul(p.StepU, count));
        p.AccV = Add(p.AccV, Mul(p.StepV, count));
    }
}

#else

inline bool WideSpansAvailable() {
    return false;
}

template <SpanCase C>
void DrawSpanWide(SpanParams& p) {
    DrawSpan<C>(p);
}

#endif

}  // namespace rastel
