// One span of one plane on one scan line. In perspective the plane's depth and texture terms become
// the fixed-point block the span library steps per pixel; in parallel projection (elevations) the
// span is drawn here with a plain nearest-texel lookup and no blending.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/textures/texture_list.h"
#include "platform/numbers.h"
#include "rastel/rastel_abi.h"
#include "threed/render/rastel_binding.h"
#include "threed/render/renderer.h"

namespace threed::render {

namespace {

constexpr double kTwo25 = 33554432.0;

// Toward zero, or empty when the value does not fit 32 bits (the span is then dropped).
std::optional<int32_t> Trunc32(double v) {
    const double t = std::trunc(v);
    if (!(t >= -2147483648.0 && t <= 2147483647.0)) return std::nullopt;
    return static_cast<int32_t>(t);
}

// The columns of the span between two edges on the row, clipped to 0..width.
struct Columns {
    int32_t first = 0;
    int32_t last = -1;
};

// Nearest, halves to even, into 32 bits; false when it does not fit. Adding and taking away 1.5 x 2^52
// rounds a double of this range exactly as the conversion would, without a call per pixel.
inline bool RoundTo32(double v, int32_t& out) {
    if (!(v > -2147483648.5 && v < 2147483647.5)) return false;
    constexpr double kHalfEven = 6755399441055744.0;
    out = static_cast<int32_t>((v + kHalfEven) - kHalfEven);
    return true;
}

// Whether no depth of the row over columns first..last lies beyond limit; stops at the first that does.
bool NoneDeeper(const int32_t* depth, int32_t first, int32_t last, int32_t limit) {
    int32_t x = first;
#if defined(__SSE2__)
    const __m128i bound = _mm_set1_epi32(limit);
    for (; x + 7 <= last; x += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(depth + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(depth + x + 4));
        if (_mm_movemask_epi8(_mm_or_si128(_mm_cmpgt_epi32(a, bound), _mm_cmpgt_epi32(b, bound))) != 0)
            return false;
    }
#endif
    for (; x <= last; ++x)
        if (depth[x] > limit) return false;
    return true;
}

// Whether the span library would leave every pixel of an opaque span from column first to last as it
// is: the library's 1/z steps linearly from the first column to the last, so where the sum does not
// wrap and keeps one sign (not through 0 or -1) the depth, numerator / (1/z), is at its nearest at one
// of the ends; a span no nearer there than every pixel of the row under it wins no pixel.
bool SpanHidden(int32_t first, int32_t last, int32_t invDepth, int32_t stepInvDepth, int32_t numerator,
                const int32_t* depthRow) {
    const int64_t atLast = invDepth + int64_t{stepInvDepth} * (last - first);
    if (atLast < std::numeric_limits<int32_t>::min() || atLast > std::numeric_limits<int32_t>::max())
        return false;
    const int32_t w0 = invDepth >> 15, w1 = static_cast<int32_t>(atLast) >> 15;
    if (!((w0 > 0 && w1 > 0) || (w0 < -1 && w1 < -1))) return false;
    return NoneDeeper(depthRow, first, last, std::min(numerator / w0, numerator / w1));
}

Columns SpanColumns(float left, float right, int32_t width) {
    Columns c;
    c.first = std::max(static_cast<int32_t>(std::trunc(left + 0.5f)), 0);
    c.last = std::min(static_cast<int32_t>(std::trunc(right + 0.5f)) - 1, width);
    return c;
}

}  // namespace

void Renderer::SetUpPerspectiveSpan(int32_t plane, int32_t row, int32_t left, int32_t right) {
    const Plane3& p = scene_.Planes[static_cast<size_t>(plane)];
    const Columns cols = SpanColumns(Edges.ScanEdges[static_cast<size_t>(left)].X,
                                     Edges.ScanEdges[static_cast<size_t>(right)].X, Projection.RenderRight);
    if (cols.last < cols.first) return;
    const model::TextureTable& table = scene_.plan().textures;
    const int32_t t = p.TextureIndex;
    if (t < 0 || static_cast<size_t>(t) >= Texturing.SpanTextures.size() ||
        static_cast<size_t>(t) >= table.TextureEntries.size())
        return;
    const model::TextureEntry& texture = table.TextureEntries[static_cast<size_t>(t)];
    if (texture.Loaded == 0) return;

    const float sx = (static_cast<float>(cols.first) + 0.5f) - static_cast<float>(Projection.RenderCentreX);
    const float sy = static_cast<float>(Projection.RenderCentreY) - (static_cast<float>(row) + 0.5f);
    const double a = p.Frame.ViewNormalX, b = p.Frame.ViewNormalY, c = p.Frame.ViewNormalZ,
                 d = p.Frame.ViewPlaneD;
    const double focal = Projection.FocalDistance;
    const double n = double(sy) * b + focal * c;
    // A term that does not fit its 32 bits drops the span: no field of the previous span is reused.
    const std::optional<int32_t> numerator = Trunc32(-focal * d * Projection.DepthScale);
    const std::optional<int32_t> stepInv = Trunc32(double(Projection.InvDepthScale) * a);
    if (!numerator || !stepInv) return;
    const std::optional<int32_t> invDepth =
        Trunc32(*stepInv != 0 ? (double(sx) * a + n) * double(Projection.InvDepthScale)
                              : n * double(Projection.InvDepthScale));
    const std::vector<int16_t>& flags = table.TextureFlags;
    const bool translucent =
        static_cast<size_t>(t) < flags.size() && (flags[static_cast<size_t>(t)] & kTranslucentTexture) != 0;
    // Most spans of a deep scene lie wholly behind what the row already shows: those are not drawn.
    if (invDepth && !translucent &&
        SpanHidden(cols.first, cols.last, *invDepth, *stepInv, *numerator, Buffers.DepthRow.data()))
        return;
    const std::array<float, 4>& u = p.Frame.TexUPlane;
    const std::array<float, 4>& v = p.Frame.TexVPlane;
    const std::optional<int32_t> accU =
        Trunc32(double(sx) * p.Frame.TexStepU + double(sy * u[1] + u[2]) * kTwo25);
    const std::optional<int32_t> rowV = Trunc32(double(sy * v[1] + v[2]) * kTwo25);
    if (!invDepth || !accU || !rowV) return;
    const std::optional<int32_t> accV = Trunc32(double(sx) * p.Frame.TexStepV + *rowV);
    if (!accV) return;

    SpanParams& s = Texturing.Span;
    s.XStart = static_cast<int16_t>(cols.first);
    s.XEnd = static_cast<int16_t>(cols.last);
    s.TexelDivU = p.TexelSizeU;
    s.TexelDivV = p.TexelSizeV;
    s.MaskU = texture.Width - 1;
    s.MaskV = texture.Height - 1;
    s.KeyColor = texture.KeyColor;
    s.StepU = p.Frame.TexStepU;
    s.OriginU = p.Frame.TexOriginU;
    s.StepV = p.Frame.TexStepV;
    s.OriginV = p.Frame.TexOriginV;
    s.DepthNumerator = *numerator;
    s.StepInvDepth = *stepInv;
    s.InvDepth = *invDepth;
    s.AccU = *accU;
    s.AccV = *accV;
    s.TextureIndex = static_cast<int16_t>(t);
    s.PlaneId = static_cast<int16_t>(plane);
    s.RowOffset = static_cast<int16_t>(Buffers.BandRowOffset);
    // The library advances the pointers: each span sets them anew.
    s.ColorRowPtr = Buffers.FramePixels.data();
    s.IdRowPtr = Buffers.PlaneRow.data();
    s.TexturesPtr = Texturing.SpanTextures.data();
    s.DepthRowPtr = Buffers.DepthRow.data();
    s.Opacity = translucent ? 128 : 255;
    s.MipShift = 16;
    // A texture without pixels to read is not drawn.
    const RastelTexture& rt = Texturing.SpanTextures[static_cast<size_t>(t)];
    if (rt.Pixels == nullptr || rt.Width <= 0 || rt.Height <= 0) return;
    if (Rastel == nullptr) return;
    if (const MapLineExFn mapLine = Rastel->MapLineEx()) mapLine(&s);
}

void Renderer::DrawParallelSpan(int32_t plane, int32_t row, int32_t left, int32_t right) {
    const Plane3& p = scene_.Planes[static_cast<size_t>(plane)];
    const Columns cols = SpanColumns(Edges.ScanEdges[static_cast<size_t>(left)].X,
                                     Edges.ScanEdges[static_cast<size_t>(right)].X, Projection.RenderRight);
    if (cols.last < cols.first) return;
    const model::TextureTable& table = scene_.plan().textures;
    const int32_t t = p.TextureIndex;
    if (t < 0 || static_cast<size_t>(t) >= table.TextureEntries.size()) return;
    const model::TextureEntry& texture = table.TextureEntries[static_cast<size_t>(t)];
    const int32_t texWidth = texture.Width;
    const int32_t texHeight = texture.Height;
    if (texWidth <= 0 || texHeight <= 0 || texture.Pixels.size() < size_t(texWidth) * size_t(texHeight))
        return;
    if (p.TexelSizeU == 0 || p.TexelSizeV == 0) return;
    if (p.ParentPlane < 0 || static_cast<size_t>(p.ParentPlane) >= scene_.Planes.size()) return;
    if (std::abs(scene_.Planes[static_cast<size_t>(p.ParentPlane)].Frame.ViewNormalZ) < 0.0001) return;

    const double a = p.Frame.ViewNormalX, b = p.Frame.ViewNormalY, c = p.Frame.ViewNormalZ,
                 d = p.Frame.ViewPlaneD;
    const double scale = Camera.ParallelScale;
    const float inv = static_cast<float>(Camera.ParallelScaleInv);
    const float sy = static_cast<float>(Projection.RenderCentreY) - (static_cast<float>(row) + 0.5f);
    const double den = scale * c;
    if (den == 0) return;
    double num = -((cols.first - Projection.RenderCentreX + 0.5) * a + double(sy) * b + scale * d);
    const std::array<float, 4>& u = p.Frame.TexUPlane;
    const std::array<float, 4>& v = p.Frame.TexVPlane;
    const float ru = sy * inv * u[1] + u[3];
    const float rv = sy * inv * v[1] + v[3];
    const double divU = p.TexelSizeU, divV = p.TexelSizeV;
    uint32_t* band = Buffers.FramePixels.data() + Buffers.BandRowOffset;
    int32_t* const depth = Buffers.DepthRow.data();
    int32_t* const planeRow = Buffers.PlaneRow.data();
    int32_t* const columnPlanes = Buffers.ColumnPlanes.data();
    const size_t pixelsPerRow = static_cast<size_t>(texWidth);
    const int32_t* texels = texture.Pixels.data();
    const int32_t key = texture.KeyColor;
    const int32_t centreX = Projection.RenderCentreX;
    const double reciprocal = 1 / den;
    {
        // A span whose nearest end lies behind the deepest pixel under it wins no pixel. The margin
        // covers the rounding of the quotients and of the running numerator.
        const int32_t steps = cols.last - cols.first;
        const double numLast = num - steps * a;
        const double nearest = std::min(num / den, numLast / den);
        const double size = std::max(std::abs(num), std::abs(numLast)) + std::abs(a);
        const double margin = 1 + (steps + 2) * 1.0e-15 * size / std::abs(den) + std::abs(nearest) * 1.0e-15;
        const double limit = std::floor(nearest - margin);
        if (limit < 2147483647.0 && limit >= -2147483648.0 &&
            NoneDeeper(depth, cols.first, cols.last, static_cast<int32_t>(limit)))
            return;
    }
    // A pixel whose depth is plainly behind the row's is passed over without the exact quotient.
    for (int32_t x = cols.first; x <= cols.last; ++x, num -= a) {
        const double approx = num * reciprocal;
        if (approx < 2.0e9 && approx > double(depth[x]) + 1) continue;
        int32_t z = 0;
        if (!RoundTo32(num / den, z)) return;
        if (z < depth[x]) {
            const float px = static_cast<float>((x - centreX + 0.5) * inv);
            int32_t tu = 0, tv = 0;
            if (!RoundTo32((double(px * u[0] + ru) + double(u[2]) * z) * 32768 / divU, tu) ||
                !RoundTo32((double(px * v[0] + rv) + double(v[2]) * z) * 32768 / divV, tv))
                return;
            const int32_t texel = texels[static_cast<size_t>(tv & (texHeight - 1)) * pixelsPerRow +
                                         static_cast<size_t>(tu & (texWidth - 1))] &
                                  0xFFFFFF;
            if (texel != key) {
                band[x] = static_cast<uint32_t>(texel);
                columnPlanes[x] = plane;
                planeRow[x] = plane;
                depth[x] = z;
            }
        }
    }
}

}  // namespace threed::render
