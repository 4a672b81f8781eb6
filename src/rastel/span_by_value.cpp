// The textured span with its values passed one by one: full-size texture only, into a full-width row or
// accumulated into a half-width anti-aliasing row.
#include <cstdint>

#include "rastel/rastel_abi.h"
#include "rastel/wrap_int.h"

namespace rastel {
namespace {

// HalfRow halves x for the colour and id rows only; the depth row stays at full width.
enum class Target { FullRow, HalfRow };

// Depth is depthNumerator over the interpolated inverse depth, and the texture position is scaled
// by that depth, which keeps the texture in perspective. All rows are indexed by x itself, and
// rowOffset shifts the colour row alone.
template <Target T>
void DrawByValue(int16_t xEnd, int16_t xStart, int32_t keyColor, int32_t texelDivU, int32_t texelDivV,
                 int32_t maskU, int32_t maskV, int32_t invDepth, int32_t depthNumerator, int32_t stepU,
                 int32_t stepV, int32_t originU, int32_t originV, int32_t accU, int32_t accV,
                 int32_t stepInvDepth, int16_t planeId, int16_t rowOffset, uint32_t* colorRow,
                 const uint32_t* texels, int16_t* idRow, int32_t* depthRow) {
    const int32_t width = Add(maskU, 1);
    const int32_t divV = width == 0 ? 0 : Div(texelDivV, width);
    // With the v divisor cut by the width and the mask raised by it, the v quotient is masked
    // straight to the offset of a row. For width 64 and maskV 63 the mask becomes 4032, and a
    // quotient of 200 gives 192, the start of row 3.
    maskV = Mul(maskV, width);
    uint32_t* const colour = colorRow + rowOffset;
    for (int x = xStart; x <= xEnd; ++x) {
        const int32_t w = Sar(invDepth, 15);
        const int32_t u = accU, v = accV;
        // Advanced before any test can skip the pixel, so the next one still gets its own values.
        invDepth = Add(invDepth, stepInvDepth);
        accU = Add(accU, stepU);
        accV = Add(accV, stepV);
        if (w == 0) {
            continue;
        }
        const int32_t z = Div(depthNumerator, w);
        // The test is strict: at equal depth the pixel drawn earlier stays.
        if (!(z < depthRow[x]) || texelDivU == 0 || divV == 0) {
            continue;
        }
        const int32_t column = Div(Add(originU, Mul(z, Sar(u, 10))), texelDivU) & maskU;
        const int32_t rowPart = Div(Add(originV, Mul(z, Sar(v, 10))), divV) & maskV;
        const uint32_t texel = texels[Add(column, rowPart)];
        // A key of -1 switches keying off. A keyed texel leaves the depth untouched, so a plane
        // behind it can still show through.
        if (keyColor != -1 && static_cast<int32_t>(texel) == keyColor) {
            continue;
        }
        depthRow[x] = z;
        if constexpr (T == Target::FullRow) {
            colour[x] = texel;
            idRow[x] = planeId;
        } else {
            // Adds a quarter of the texel, so two columns on two lines fill one pixel: four
            // channels of 255 give 4 x 63 = 252. The row must start cleared, and the id is that of
            // the last sample drawn.
            colour[x >> 1] += (texel >> 2) & 0x3F3F3Fu;
            idRow[x >> 1] = planeId;
        }
    }
}

}  // namespace
}  // namespace rastel

// Replaces colour and id at each pixel it draws, unlike MapLineCAT, which adds to the colour.
RASTEL_EXPORT void MapLineC(int16_t xEnd, int16_t xStart, int32_t keyColor, int32_t texelDivU,
                            int32_t texelDivV, int32_t maskU, int32_t maskV, int32_t invDepth,
                            int32_t depthNumerator, int32_t stepU, int32_t stepV, int32_t originU,
                            int32_t originV, int32_t accU, int32_t accV, int32_t stepInvDepth,
                            int16_t planeId, int16_t rowOffset, uint32_t* colorRow, const uint32_t* texels,
                            int16_t* idRow, int32_t* depthRow) {
    rastel::DrawByValue<rastel::Target::FullRow>(
        xEnd, xStart, keyColor, texelDivU, texelDivV, maskU, maskV, invDepth, depthNumerator, stepU, stepV,
        originU, originV, accU, accV, stepInvDepth, planeId, rowOffset, colorRow, texels, idRow, depthRow);
}

// Meant to be run over the same half-width colour row for more than one line, since its samples
// accumulate there.
RASTEL_EXPORT void MapLineCAT(int16_t xEnd, int16_t xStart, int32_t keyColor, int32_t texelDivU,
                              int32_t texelDivV, int32_t maskU, int32_t maskV, int32_t invDepth,
                              int32_t depthNumerator, int32_t stepU, int32_t stepV, int32_t originU,
                              int32_t originV, int32_t accU, int32_t accV, int32_t stepInvDepth,
                              int16_t planeId, int16_t rowOffset, uint32_t* colorRow, const uint32_t* texels,
                              int16_t* idRow, int32_t* depthRow) {
    rastel::DrawByValue<rastel::Target::HalfRow>(
        xEnd, xStart, keyColor, texelDivU, texelDivV, maskU, maskV, invDepth, depthNumerator, stepU, stepV,
        originU, originV, accU, accV, stepInvDepth, planeId, rowOffset, colorRow, texels, idRow, depthRow);
}
