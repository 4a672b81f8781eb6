// The depth-tested span eight pixels at a time, for processors with AVX2 (chosen at run time; the
// library itself is built for the x86-64 baseline). It draws exactly what DrawSpan draws: every
// quotient is the rounded-toward-zero one, every sum and product wraps at 32 bits. The colour, depth
// and id rows must not overlap, as they never do in the renderer.
#pragma once

#include <atomic>
#include <cstdint>
#include <type_traits>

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

// Asked before any wide code runs, so compiled for the baseline.
inline bool WideSpansAvailable() {
    static const bool available = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return available;
}

// Everything from here to the end of the wide path, its lambdas included, is compiled for AVX2.
#pragma GCC push_options
#pragma GCC target("avx2")

namespace wide {

// Division by a divisor that holds over the span. The magnitudes divide as unsigned numbers: for a
// magnitude a <= 2^31 and d <= 2^l, floor(a / d) is floor(a x m / 2^(31 + l)) with the 32-bit
// m = ceil(2^(31 + l) / d); then the sign. The one quotient that does not fit wraps, as Div does.
class Divisor {
  public:
    // memo holds the last magnitude divided by beside its factor, in one word so that threads drawing
    // at once never see the halves of two: the spans of one plane share their divisors.
    RASTEL_WIDE Divisor(int32_t d, std::atomic<uint64_t>& memo) {
        const uint32_t m = d < 0 ? 0u - static_cast<uint32_t>(d) : static_cast<uint32_t>(d);
        const int l = m <= 1 ? 0 : 32 - __builtin_clz(m - 1);  // the smallest l with 2^l >= m
        unit_ = m <= 1;
        uint64_t factor = 0;
        if (!unit_) {
            const uint64_t known = memo.load(std::memory_order_relaxed);
            if (static_cast<uint32_t>(known) == m) {
                factor = known >> 32;
            } else {
                factor = ((uint64_t{1} << (31 + l)) + m - 1) / m;
                memo.store(factor << 32 | m, std::memory_order_relaxed);
            }
        }
        factor_ = _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(factor)));
        evenShift_ = _mm_cvtsi32_si128(31 + l);
        oddShift_ = _mm_cvtsi32_si128(l - 1);
        sign_ = _mm256_set1_epi32(d < 0 ? -1 : 0);
    }

    RASTEL_WIDE __m256i Divide(__m256i n) const {
        if (unit_) {
            return _mm256_sub_epi32(_mm256_xor_si256(n, sign_), sign_);
        }
        const __m256i a = _mm256_abs_epi32(n);  // -2^31 keeps its magnitude as an unsigned number
        const __m256i even = _mm256_srl_epi64(_mm256_mul_epu32(a, factor_), evenShift_);
        const __m256i odd = _mm256_srl_epi64(_mm256_mul_epu32(_mm256_srli_epi64(a, 32), factor_), oddShift_);
        const __m256i q = _mm256_blend_epi32(even, odd, 0xAA);  // the odd quotients land in the upper halves
        // Negated where the signs differ. For a negative divisor n ^ -1 is -n - 1: its sign is right for
        // every n, and it is zero only for n = -1, whose quotient is zero for |d| >= 2.
        return _mm256_sign_epi32(q, _mm256_xor_si256(n, sign_));
    }

  private:
    __m256i factor_;
    __m128i evenShift_;
    __m128i oddShift_;
    __m256i sign_;
    bool unit_;
};

// One texture coordinate, Div(origin + z x (acc >> 10), divisor) & mask. Where the accumulator does
// not step, the coordinate changes only with the depth and is kept while the depth holds over a
// block, as on a wall whose texture rows run level.
class Axis {
  public:
    RASTEL_WIDE Axis(int32_t divisor, std::atomic<uint64_t>& memo, int32_t origin, int32_t mask, int32_t step)
        : by_(divisor, memo),
          origin_(_mm256_set1_epi32(origin)),
          mask_(_mm256_set1_epi32(mask)),
          fixed_(step == 0),
          kept_(_mm256_setzero_si256()) {}

    RASTEL_WIDE __m256i At(__m256i z, __m256i acc, bool oneDepth, int32_t depth) {
        if (fixed_ && oneDepth) {
            if (!known_ || depth != keptDepth_) {
                kept_ = Compute(z, acc);
                keptDepth_ = depth;
                known_ = true;
            }
            return kept_;
        }
        return Compute(z, acc);
    }

    RASTEL_WIDE __m256i Compute(__m256i z, __m256i acc) const {
        const __m256i n = _mm256_add_epi32(origin_, _mm256_mullo_epi32(z, _mm256_srai_epi32(acc, 10)));
        return _mm256_and_si256(by_.Divide(n), mask_);
    }

  private:
    Divisor by_;
    __m256i origin_;
    __m256i mask_;
    bool fixed_;
    bool known_ = false;
    int32_t keptDepth_ = 0;
    __m256i kept_;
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

// The eight texels at index, all of them read; a single gather instruction is slower on some
// processors than eight plain loads.
RASTEL_WIDE inline __m256i Fetch(const int* texels, __m256i index) {
    const __m128i low = _mm256_castsi256_si128(index), high = _mm256_extracti128_si256(index, 1);
    const int64_t i01 = _mm_cvtsi128_si64(low), i23 = _mm_extract_epi64(low, 1);
    const int64_t i45 = _mm_cvtsi128_si64(high), i67 = _mm_extract_epi64(high, 1);
    __m128i a = _mm_cvtsi32_si128(texels[static_cast<int32_t>(i01)]);
    __m128i b = _mm_cvtsi32_si128(texels[static_cast<int32_t>(i45)]);
    a = _mm_insert_epi32(a, texels[i01 >> 32], 1);
    b = _mm_insert_epi32(b, texels[i45 >> 32], 1);
    a = _mm_insert_epi32(a, texels[static_cast<int32_t>(i23)], 2);
    b = _mm_insert_epi32(b, texels[static_cast<int32_t>(i67)], 2);
    a = _mm_insert_epi32(a, texels[i23 >> 32], 3);
    b = _mm_insert_epi32(b, texels[i67 >> 32], 3);
    return _mm256_inserti128_si256(_mm256_castsi128_si256(a), b, 1);
}

RASTEL_WIDE inline bool AllSet(__m256i mask) {
    return _mm256_movemask_epi8(mask) == -1;
}

// Writes value where mask is set: a plain store when every lane is (every), otherwise the old row
// blended in (all eight pixels lie in the span), or a masked store for the span's last pixels.
RASTEL_WIDE inline void Put(int32_t* at, __m256i value, __m256i mask, bool whole, bool every) {
    if (whole) {
        if (!every) {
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

// What a span's blocks read, with the rows already at the span's first pixel.
struct WideSpanRows {
    int count;
    int32_t* colour;
    int32_t* depth;
    int32_t* id;
    const int* texels;
    int32_t flatColour;
};

// How the depth runs over a span: stepping, or held over the whole span (its quotient found once),
// and then perhaps with texture rows that run level as well (the row part found once).
enum class DepthRun { Stepping, Held, HeldLevelRows };

template <SpanCase C, DepthRun D>
RASTEL_WIDE void DrawBlocks(const SpanParams& p, const WideSpanRows& r) {
    constexpr bool flat = C == SpanCase::Flat;
    constexpr bool half = C == SpanCase::PlainHalf || C == SpanCase::ReducedHalf;
    constexpr bool keyed = C == SpanCase::PlainKeyed || C == SpanCase::ReducedKeyed || half;
    const int count = r.count;
    int32_t* const colour = r.colour;
    int32_t* const depth = r.depth;
    int32_t* const id = r.id;
    const int* const texels = r.texels;
    const int32_t numerator = p.DepthNumerator;
    // WideSpanFits has ruled out zero divisors for the textured cases.
    static std::atomic<uint64_t> columnMemo{0}, rowMemo{0};
    wide::Axis columns(flat || p.TexelDivU == 0 ? 1 : p.TexelDivU, columnMemo, p.OriginU, p.MaskU, p.StepU);
    wide::Axis rows(flat || p.TexelDivV == 0 ? 1 : p.TexelDivV, rowMemo, p.OriginV, p.MaskV, p.StepV);
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i u = wide::Lanes(p.AccU, p.StepU), v = wide::Lanes(p.AccV, p.StepV);
    const __m256i uStep = _mm256_set1_epi32(Mul(p.StepU, 8)), vStep = _mm256_set1_epi32(Mul(p.StepV, 8));
    const __m256i key = _mm256_set1_epi32(p.KeyColor), plane = _mm256_set1_epi32(p.PlaneId);
    const __m256i zero = _mm256_setzero_si256(), ones = _mm256_set1_epi32(-1);
    const __m256i colourOf = _mm256_set1_epi32(r.flatColour);
    int32_t lastW = 0, lastZ = 0;
    const int32_t step = p.StepInvDepth;
    // A step of at most 2^12 holds the divisor for eight pixels or more at a time.
    const bool gentle = step >= -4096 && step <= 4096;
    int runEnd = 0;
    constexpr bool held = D != DepthRun::Stepping;
    if constexpr (held) {
        lastW = Sar(p.InvDepth, 15);
        if (lastW == 0) {
            return;  // no pixel of the span has a depth
        }
        lastZ = Div(numerator, lastW);
    }
    __m256i levelRows = zero;
    if constexpr (D == DepthRun::HeldLevelRows) {
        levelRows = rows.Compute(_mm256_set1_epi32(lastZ), v);
    }
    // The span's whole blocks, then its last pixels.
    const auto block = [&](int done, auto wholeBlock, __m256i inSpan) __attribute__((always_inline)) {
        constexpr bool whole = decltype(wholeBlock)::value;
        __m256i z, live;
        bool oneDepth = true;
        if constexpr (held) {
            z = _mm256_set1_epi32(lastZ);
            live = inSpan;
        } else {
            // Where the divisor steps gently, the pixels left with its present value are counted once
            // a run, and the blocks inside the run need no look at their lanes.
            const int32_t invAt = Add(p.InvDepth, Mul(step, done));
            bool inRun = done + 8 <= runEnd;
            if (!inRun && gentle) {
                const int32_t low = invAt & 0x7FFF;
                runEnd = done + (step > 0 ? (0x7FFF - low) / step : low / -step) + 1;
                const int32_t w0 = Sar(invAt, 15);
                if (w0 != lastW) {
                    lastZ = w0 == 0 ? 0 : Div(numerator, w0);
                    lastW = w0;
                }
                inRun = done + 8 <= runEnd;
            }
            if (inRun) {
                z = _mm256_set1_epi32(lastZ);
                live = lastW == 0 ? zero : inSpan;
            } else {
                const __m256i w = _mm256_srai_epi32(wide::Lanes(invAt, step), 15);
                const int32_t w0 = _mm256_cvtsi256_si32(w);
                oneDepth = wide::AllSet(_mm256_cmpeq_epi32(w, _mm256_set1_epi32(w0)));
                if (oneDepth) {
                    if (w0 != lastW) {
                        lastZ = w0 == 0 ? 0 : Div(numerator, w0);
                        lastW = w0;
                    }
                    z = _mm256_set1_epi32(lastZ);
                } else {
                    z = wide::DepthPerLane(numerator, w);
                }
                live = _mm256_andnot_si256(_mm256_cmpeq_epi32(w, zero), inSpan);
            }
        }
        const __m256i oldDepth = wide::Get(depth + done, live, whole);
        const __m256i pass = _mm256_and_si256(live, _mm256_cmpgt_epi32(oldDepth, z));
        if constexpr (C == SpanCase::ReducedHalf) {
            // A nearer pixel loses its id to the glass in front of it.
            const __m256i hidden = _mm256_andnot_si256(pass, live);
            if (!_mm256_testz_si256(hidden, hidden)) {
                wide::Put(id + done, ones, hidden, whole, false);
            }
        }
        if (!_mm256_testz_si256(pass, pass)) {
            __m256i draw = pass;
            __m256i texel = colourOf;
            if constexpr (!flat) {
                __m256i column, rowPart;
                if constexpr (D == DepthRun::Stepping) {
                    column = columns.At(z, u, oneDepth, lastZ);
                    rowPart = rows.At(z, v, oneDepth, lastZ);
                } else {
                    column = columns.Compute(z, u);
                    rowPart = D == DepthRun::HeldLevelRows ? levelRows : rows.Compute(z, v);
                }
                // Only the drawn pixels' texels are read, as one at a time.
                const __m256i index = _mm256_add_epi32(column, rowPart);
                texel = wide::AllSet(pass) ? wide::Fetch(texels, index)
                                           : _mm256_mask_i32gather_epi32(zero, texels, index, pass, 4);
                if constexpr (keyed) {
                    draw = _mm256_andnot_si256(_mm256_cmpeq_epi32(texel, key), pass);
                }
            }
            const bool every = wide::AllSet(draw);
            if constexpr (half) {
                const __m256i old = wide::Get(colour + done, draw, whole);
                const __m256i halves = _mm256_set1_epi32(0x7F7F7F);
                texel = _mm256_add_epi32(_mm256_and_si256(_mm256_srli_epi32(old, 1), halves),
                                         _mm256_and_si256(_mm256_srli_epi32(texel, 1), halves));
            } else {
                wide::Put(depth + done, z, draw, whole, every);
            }
            wide::Put(colour + done, texel, draw, whole, every);
            wide::Put(id + done, plane, draw, whole, every);
        }
        if constexpr (!flat) {
            u = _mm256_add_epi32(u, uStep);
            v = _mm256_add_epi32(v, vStep);
        }
    };
    int done = 0;
    for (; count - done >= 8; done += 8) {
        block(done, std::true_type{}, ones);
    }
    if (done == count) {
        return;
    }
    if (count < 8) {
        block(done, std::false_type{}, _mm256_cmpgt_epi32(_mm256_set1_epi32(count - done), lane));
        return;
    }
    // The last pixels as the span's last eight, with the pixels drawn already masked out: plain loads
    // and stores, which some processors do far faster than masked ones.
    const int last = count - 8;
    u = wide::Lanes(Add(p.AccU, Mul(p.StepU, last)), p.StepU);
    v = wide::Lanes(Add(p.AccV, Mul(p.StepV, last)), p.StepV);
    block(last, std::true_type{}, _mm256_cmpgt_epi32(lane, _mm256_set1_epi32(done - last - 1)));
}

template <SpanCase C>
RASTEL_WIDE void DrawSpanWide(SpanParams& p) {
    static_assert(C != SpanCase::ReducedOpaque, "the reduced opaque case has no wide path");
    const RastelTexture& full = p.TexturesPtr[p.TextureIndex];
    WideSpanRows r{};
    r.count = p.XEnd >= p.XStart ? p.XEnd - p.XStart + 1 : 0;
    r.colour = reinterpret_cast<int32_t*>(p.ColorRowPtr) + p.XStart;
    r.depth = p.DepthRowPtr;
    r.id = p.IdRowPtr + p.XStart;
    r.texels = reinterpret_cast<const int*>(full.Pixels);
    if constexpr (C == SpanCase::Flat) {
        r.flatColour = static_cast<int32_t>(p.TexturesPtr[full.PrevLevel].Pixels[0]);
    } else {
        const int32_t width = Add(p.MaskU, 1);
        p.TexelDivV = width == 0 ? 0 : Div(p.TexelDivV, width);
        p.MaskV = Mul(p.MaskV, width);
    }
    if (r.count > 0) {
        if (p.StepInvDepth != 0) {
            DrawBlocks<C, DepthRun::Stepping>(p, r);
        } else if (p.StepV == 0) {
            DrawBlocks<C, DepthRun::HeldLevelRows>(p, r);
        } else {
            DrawBlocks<C, DepthRun::Held>(p, r);
        }
    }
    p.DepthRowPtr = r.depth + r.count;
    p.InvDepth = Add(p.InvDepth, Mul(p.StepInvDepth, r.count));
    if constexpr (C != SpanCase::Flat) {
        p.AccU = Add(p.AccU, Mul(p.StepU, r.count));
        p.AccV = Add(p.AccV, Mul(p.StepV, r.count));
    }
}

#pragma GCC pop_options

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
