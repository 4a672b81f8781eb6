// The per-row kernels that finish a scan line: shade interpolation, shading and fog, background fill,
// and the anti-aliasing averages.
#include <cmath>
#include <cstdint>

#include "rastel/rastel_abi.h"
#include "rastel/wrap_int.h"

namespace rastel {
namespace {

// Both ends are inclusive, and only pixels whose id matches the plane are written, so this runs
// after the span has left its ids in the row. The accumulator has 10 fraction bits: shades 100 to
// 200 over x 0 to 4 step by 25600, and pixel 2 gets 153600 >> 10 = 150.
template <typename Id>
void Interpolate(int16_t x0, int16_t x1, int16_t shade0, int16_t shade1, int32_t planeId, const Id* idRow,
                 int16_t* shadeRow) {
    if (x0 > x1) {
        return;
    }
    // A single pixel has no distance to divide by, so it takes the first shade directly.
    if (x0 == x1) {
        if (idRow[x0] == planeId) {
            shadeRow[x0] = shade0;
        }
        return;
    }
    const int32_t step = Div(Shl(shade1 - shade0, 10), x1 - x0);
    int32_t acc = Shl(shade0, 10);
    for (int x = x0; x <= x1; ++x) {
        if (idRow[x] == planeId) {
            shadeRow[x] = static_cast<int16_t>(Sar(acc, 10));
        }
        // Advances on pixels of other planes too, so a partly hidden span keeps its gradient.
        acc = Add(acc, step);
    }
}

// The ceiling of a channel: 255, or 85, so that three results of the second kind can be added
// without carrying into the next channel.
enum class Range { Full, Third };

// The gain as a channel factor; a gain that is no number draws black, and a product outside the channel
// is held to it.
template <Range R>
void Effect(int16_t fogOn, int16_t shadingOn, int16_t gainLimit, int16_t x0, int16_t x1, int32_t depthOrigin,
            int32_t depthOffset, int32_t depthScale, const int32_t* depthRow, const int16_t* shadeRow,
            uint32_t* colorRow) {
    constexpr double top = R == Range::Full ? 255.0 : 85.0;
    // The gain is s / m. Without fog m stays 1024, so a shade of 1024 leaves the colour as it is;
    // without shading s is 1024 and fog alone sets the gain.
    double m = shadingOn != 0 ? 1024.0 : 0.0;
    double s = fogOn != 0 ? 1024.0 : 0.0;
    const double limit = static_cast<float>(gainLimit);
    for (int x = x0; x <= x1; ++x) {
        const int32_t d = depthRow[x];
        if (d >= RASTEL_FAR_DEPTH) {
            continue;
        }
        if (fogOn != 0) {
            const int32_t diff = Add(Sub(d, depthOrigin), depthOffset);
            // A depth one depthScale beyond the origin gives m = 1536, a gain of 2/3, and a
            // channel of 200 becomes 133. Nearer depths give a gain above 1, up to the limit. A
            // zero depthScale yields an infinity or NaN here, and the gain ends as 0.
            m = 1024.0 * std::pow(1.5, static_cast<double>(diff) / static_cast<double>(depthScale));
            if constexpr (R == Range::Third) {
                m = std::trunc(m);
            }
        }
        if (shadingOn != 0) {
            s = shadeRow[x];
        }
        double g;
        if constexpr (R == Range::Full) {
            g = m < 0.00001 ? 0.0 : s / m;
        } else {
            // Truncation turns a fog divisor below 1 into 0, which this test keeps out of the
            // division; a NaN fails it as well.
            g = m > 0.0 ? s / m : 0.0;
        }
        if (g > limit) {
            g = limit;
        }
        // NaN passes the limit test above and would pass the channel clamp below, and converting
        // it to an integer is undefined.
        if (std::isnan(g)) {
            g = 0.0;
        }
        const uint32_t pixel = colorRow[x];
        uint32_t out = pixel & 0xFF000000u;
        for (int shift = 0; shift <= 16; shift += 8) {
            double v = std::trunc(static_cast<double>((pixel >> shift) & 0xFFu) * g);
            // A negative shade gives a negative product, which is held to 0 before the unsigned
            // cast.
            v = v > top ? top : (v < 0.0 ? 0.0 : v);
            out |= static_cast<uint32_t>(v) << shift;
        }
        colorRow[x] = out;
    }
}

}  // namespace
}  // namespace rastel

RASTEL_EXPORT void VShMapping2(int16_t x0, int16_t x1, int16_t shade0, int16_t shade1, int32_t planeId,
                               const int32_t* idRow, int16_t* shadeRow) {
    rastel::Interpolate(x0, x1, shade0, shade1, planeId, idRow, shadeRow);
}

RASTEL_EXPORT void VShMapping(int16_t x0, int16_t x1, int16_t shade0, int16_t shade1, int16_t planeId,
                              const int16_t* idRow, int16_t* shadeRow) {
    rastel::Interpolate(x0, x1, shade0, shade1, planeId, idRow, shadeRow);
}

RASTEL_EXPORT void VEffect(int16_t fogOn, int16_t shadingOn, int16_t gainLimit, int16_t x0, int16_t x1,
                           int32_t depthOrigin, int32_t depthOffset, int32_t depthScale,
                           const int32_t* depthRow, const int16_t* shadeRow, uint32_t* colorRow) {
    rastel::Effect<rastel::Range::Full>(fogOn, shadingOn, gainLimit, x0, x1, depthOrigin, depthOffset,
                                        depthScale, depthRow, shadeRow, colorRow);
}

RASTEL_EXPORT void VEffectAT(int16_t fogOn, int16_t shadingOn, int16_t gainLimit, int16_t x0, int16_t x1,
                             int32_t depthOrigin, int32_t depthOffset, int32_t depthScale,
                             const int32_t* depthRow, const int16_t* shadeRow, uint32_t* colorRow) {
    rastel::Effect<rastel::Range::Third>(fogOn, shadingOn, gainLimit, x0, x1, depthOrigin, depthOffset,
                                         depthScale, depthRow, shadeRow, colorRow);
}

// Every pixel of the range is written (with its own colour where something was drawn), so that the loop is
// a blend the compiler can vectorise; the rows never overlap.
RASTEL_EXPORT void VFillLine(int16_t x0, int16_t x1, int32_t color, const int32_t* depthRow,
                             uint32_t* colorRow) {
    const int32_t* __restrict depth = depthRow;
    uint32_t* __restrict out = colorRow;
    const auto fill = static_cast<uint32_t>(color);
    for (int x = x0; x <= x1; ++x) out[x] = depth[x] >= RASTEL_FAR_DEPTH ? fill : out[x];
}

// Averages 2 x 2 blocks into one pixel. Each step reads x + 1, so both rows must reach one pixel
// past x1 when the range has an odd length.
RASTEL_EXPORT void VAntiA2(int16_t x0, int16_t x1, const uint32_t* upperRow, const uint32_t* lowerRow,
                           uint32_t* outRow) {
    for (int x = x0; x <= x1; x += 2) {
        const uint32_t a = upperRow[x], b = upperRow[x + 1], c = lowerRow[x], d = lowerRow[x + 1];
        const uint32_t quarters =
            ((a >> 2) & 0x3F3F3Fu) + ((b >> 2) & 0x3F3F3Fu) + ((c >> 2) & 0x3F3F3Fu) + ((d >> 2) & 0x3F3F3Fu);
        // The two low bits of each channel are summed apart so that nothing is lost: four channels
        // of 3 have quarters of 0 and rests of 12, giving 3. A sum of at most 12 cannot carry into
        // the next channel.
        const uint32_t rests = (a & 0x030303u) + (b & 0x030303u) + (c & 0x030303u) + (d & 0x030303u);
        outRow[x >> 1] = quarters + ((rests >> 2) & 0x030303u);
    }
}

// Adds half of each source pixel to what outRow already holds, so the row must be cleared first to
// get a plain average of two neighbours: two channels of 255 give 127 + 127 = 254.
RASTEL_EXPORT void VAntiA(int16_t x0, int16_t x1, const uint32_t* sourceRow, uint32_t* outRow) {
    for (int x = x0; x <= x1; ++x) {
        outRow[x >> 1] += (sourceRow[x] >> 1) & 0x7F7F7Fu;
    }
}
