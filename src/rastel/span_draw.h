// The depth-tested span of one plane, one pixel at a time: the exact rules every faster path of
// MapLineEx must reproduce, and the path taken where no faster one applies.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "rastel/rastel_abi.h"
#include "rastel/wrap_int.h"

namespace rastel {

// Plain cases read a texture without reduced copies, Reduced cases one that has them.
enum class SpanCase { Flat, PlainOpaque, PlainKeyed, PlainHalf, ReducedOpaque, ReducedKeyed, ReducedHalf };

// The order of the tests decides: Flat wins over opacity, and opacity over the key. An Opacity
// other than 255 selects the half blend whatever its value. A NextLevel that points back to the
// texture itself means there are no copies.
inline SpanCase CaseOf(const SpanParams& p) {
    if (p.Flat != 0) {
        return SpanCase::Flat;
    }
    const bool copies = p.TexturesPtr[p.TextureIndex].NextLevel != p.TextureIndex;
    if (p.Opacity != 255) {
        return copies ? SpanCase::ReducedHalf : SpanCase::PlainHalf;
    }
    if (p.KeyColor == -1) {
        return copies ? SpanCase::ReducedOpaque : SpanCase::PlainOpaque;
    }
    return copies ? SpanCase::ReducedKeyed : SpanCase::PlainKeyed;
}

// Each channel loses its low bit before the addition, so no carry crosses channels; 255 over 255
// gives 254.
inline uint32_t Blend(uint32_t old, uint32_t texel) {
    return ((old >> 1) & 0x7F7F7Fu) + ((texel >> 1) & 0x7F7F7Fu);
}

// The threshold beyond which the reduced copies take over, from the larger divisor before the v divisor
// is replaced.
inline int32_t MipThreshold(const SpanParams& p) {
    // Magnitudes choose the divisor but its sign is kept, and removed after the product: MipScale
    // 3, divisors -40 and 16 and shift 2 give 120 >> 2 = 30.
    const int32_t d = std::llabs(p.TexelDivU) > std::llabs(p.TexelDivV) ? p.TexelDivU : p.TexelDivV;
    const int32_t scaled = Mul(p.MipScale, d);
    return Sar(scaled < 0 ? Sub(0, scaled) : scaled, p.MipShift);
}

// rowPart is a row times the full width, so it shrinks by two bits a level, one for the row and
// one for the width. With width 64, row 6 is 384; at level 1 that becomes 96, row 3 of a copy 32
// wide.
inline uint32_t LevelTexel(const RastelTexture& t, int32_t column, int32_t rowPart, int level) {
    return t.Pixels[(Sar(column, level) & (t.Width - 1)) +
                    (Sar(rowPart, 2 * level) & ((t.Height - 1) * t.Width))];
}

// The colour of a texel blended between the two copies whose range holds the depth. The walk stops at
// the smallest copy, and a zero threshold keeps the full-size texel.
inline uint32_t ReducedTexel(const RastelTexture* textures, int16_t full, int32_t column, int32_t rowPart,
                             int32_t z, int32_t threshold) {
    const RastelTexture& fullTexture = textures[full];
    if (threshold == 0 || z <= threshold) {
        return fullTexture.Pixels[Add(column, rowPart)];
    }
    int level = 1;
    int16_t g = fullTexture.NextLevel;
    // Each level covers twice the depth of the one before. With threshold 100 and depth 250 the
    // walk stops at level 2, whose range is 200 to 400.
    while (z >= Shl(threshold, level) && textures[g].NextLevel != full) {
        g = textures[g].NextLevel;
        ++level;
    }
    const int32_t lower = Shl(threshold, level - 1);
    const int32_t range = Sub(Shl(threshold, level), lower);
    if (range == 0) {
        return fullTexture.Pixels[Add(column, rowPart)];
    }
    const RastelTexture& smaller = textures[g];
    const uint32_t tg = LevelTexel(smaller, column, rowPart, level);
    const uint32_t tk = LevelTexel(textures[smaller.PrevLevel], column, rowPart, level - 1);
    // The share of the smaller copy in 128ths: depth 250 in the range 200 to 400 gives 32, a
    // quarter. Beyond the range of the smallest copy it exceeds 128 and the blend overshoots,
    // hence the clamp below.
    const int32_t weight = static_cast<int16_t>(Div(Mul(Sub(z, lower), 128), range));
    uint32_t result = 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int32_t gc = static_cast<int32_t>((tg >> shift) & 0xFFu);
        const int32_t kc = static_cast<int32_t>((tk >> shift) & 0xFFu);
        int32_t v = static_cast<int16_t>(Add(kc, Sar(Mul(gc - kc, weight), 7)));
        v = v < 0 ? 0 : (v > 255 ? 255 : v);
        result |= static_cast<uint32_t>(v) << shift;
    }
    return result;
}

// DepthRowPtr must point at the pixel of XStart, while the colour and id rows are indexed by x.
// Outside the Flat case TexelDivV and MaskV are rewritten in p, so they must be set afresh before
// p is drawn again, or they would be scaled twice.
template <SpanCase C>
void DrawSpan(SpanParams& p) {
    uint32_t* const colour = p.ColorRowPtr;
    int32_t* const id = p.IdRowPtr;
    int32_t* depth = p.DepthRowPtr;
    const RastelTexture* const textures = p.TexturesPtr;
    const RastelTexture& full = textures[p.TextureIndex];
    const int32_t planeId = p.PlaneId;
    const int32_t key = p.KeyColor;
    const int32_t threshold = C == SpanCase::ReducedOpaque ? MipThreshold(p) : 0;
    uint32_t flatColour = 0;
    if constexpr (C == SpanCase::Flat) {
        // PrevLevel of the full-size texture wraps round the ring to the smallest copy, or to
        // itself without copies; its first texel stands for the whole plane.
        flatColour = textures[full.PrevLevel].Pixels[0];
    } else {
        const int32_t width = Add(p.MaskU, 1);
        p.TexelDivV = width == 0 ? 0 : Div(p.TexelDivV, width);
        p.MaskV = Mul(p.MaskV, width);
    }
    const int32_t divU = p.TexelDivU, divV = p.TexelDivV, maskU = p.MaskU, maskV = p.MaskV;
    // A zero divisor is replaced by 1 only to build the object; the pixel loop skips such spans
    // before dividing.
    const SpanDivisor byU(divU == 0 ? 1 : divU), byV(divV == 0 ? 1 : divV);
    const int32_t originU = p.OriginU, originV = p.OriginV, numerator = p.DepthNumerator;
    const int32_t stepU = p.StepU, stepV = p.StepV, stepInv = p.StepInvDepth;
    int32_t invDepth = p.InvDepth, accU = p.AccU, accV = p.AccV;
    // The depth divisor often holds over many pixels; its quotient is kept while it does.
    int32_t lastW = 0, z = 0;
    for (int x = p.XStart; x <= p.XEnd; ++x, ++depth) {
        const int32_t w = Sar(invDepth, 15);
        const int32_t u = accU, v = accV;
        invDepth = Add(invDepth, stepInv);
        if constexpr (C != SpanCase::Flat) {
            accU = Add(accU, stepU);
            accV = Add(accV, stepV);
        }
        if (w == 0) {
            continue;
        }
        // lastW starts at 0, a value already skipped above, so the first usable pixel always
        // computes its depth.
        if (w != lastW) {
            z = Div(numerator, w);
            lastW = w;
        }
        if (!(z < *depth)) {
            if constexpr (C == SpanCase::ReducedHalf) {
                // A hidden pixel loses its id here though its colour and depth stay, so a later
                // pass matching on plane ids passes it over.
                id[x] = -1;
            }
            continue;
        }
        if constexpr (C == SpanCase::Flat) {
            *depth = z;
            colour[x] = flatColour;
            id[x] = planeId;
        } else {
            if (divU == 0 || divV == 0) {
                continue;
            }
            const int32_t column = byU.Divide(Add(originU, Mul(z, Sar(u, 10)))) & maskU;
            const int32_t rowPart = byV.Divide(Add(originV, Mul(z, Sar(v, 10)))) & maskV;
            if constexpr (C == SpanCase::ReducedOpaque) {
                colour[x] = ReducedTexel(textures, p.TextureIndex, column, rowPart, z, threshold);
                *depth = z;
                id[x] = planeId;
            } else {
                const uint32_t texel = full.Pixels[Add(column, rowPart)];
                if constexpr (C == SpanCase::PlainOpaque) {
                    *depth = z;
                    colour[x] = texel;
                    id[x] = planeId;
                } else if (static_cast<int32_t>(texel) != key) {
                    // Half blends leave the depth alone, so later spans are still tested against
                    // what was there before. They share the key test: a KeyColor of -1 matches no
                    // 0x00RRGGBB texel.
                    if constexpr (C == SpanCase::PlainHalf || C == SpanCase::ReducedHalf) {
                        colour[x] = Blend(colour[x], texel);
                    } else {
                        *depth = z;
                        colour[x] = texel;
                    }
                    id[x] = planeId;
                }
            }
        }
    }
    // The depth pointer and accumulators are left one pixel past XEnd, or unchanged for an empty
    // span.
    p.DepthRowPtr = depth;
    p.InvDepth = invDepth;
    p.AccU = accU;
    p.AccV = accV;
}

}  // namespace rastel
