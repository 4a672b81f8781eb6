/*
 * Finds shadows by counting shadow volumes in each column of a picture row. MakeShadowVolumes has
 * MarkCasters flag the casting faces, then appends a prism of faces to the scene for each one
 * turned away from the light. DrawShadowRow later walks the volume faces active in a row, and
 * DrawShadowSpan adds 1 or -1 wherever such a face lies in front of the visible surface. Columns
 * whose sum is not 0 get the shadowed shade. A row needs its scan edges and depth row filled
 * beforehand.
 */
#include "threed/render/drop_shadows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/plan.h"
#include "model/textures/texture_marks.h"
#include "threed/model/scene_store.h"
#include "threed/render/renderer.h"
#include "threed/render/scan_edge.h"

namespace threed::render {

namespace {

// The element of Planes that heads the ring DrawShadowRow walks through ClassNext; a head linked
// to itself means an empty ring.
constexpr int32_t kTwoSidedClass = 3;

// nearbyint follows the current rounding mode, by default to the nearest with halves to even, so
// 2.5 becomes 2 where a cast alone would cut toward zero.
model::Vertex3 Moved(const model::Vertex3& v, const std::array<float, 3>& d) {
    return {static_cast<int32_t>(std::nearbyint(v.x + d[0])),
            static_cast<int32_t>(std::nearbyint(v.height + d[1])),
            static_cast<int32_t>(std::nearbyint(v.z + d[2]))};
}

// Whether trunc(k / q) < d, without the division: k, q and d are integers whose products a double holds
// exactly.
[[gnu::always_inline]] inline bool DepthInFront(double k, int64_t q, int32_t d) {
    // q must not be 0. For a quotient of 0 or more, truncation rounds down, so trunc(k / q) < d is
    // the same as k / q < d, and multiplying by q turns the comparison round when q is negative.
    // With k = 7 and q = 2 the depth is 3: d = 4 gives 7 < 8, true, and d = 3 gives 7 < 6, false.
    const double qd = static_cast<double>(q);
    if (k == 0 || (k > 0) == (q > 0)) return q > 0 ? k < double(d) * qd : k > double(d) * qd;
    // A negative quotient truncates up: it is below d when d is above 0 or the quotient is at most d - 1.
    if (d >= 1) return true;
    // With k = -7 and q = 2 the depth is -3: d = -2 gives -7 <= -6, true, and d = -3 gives -7 <=
    // -8, false.
    return q > 0 ? k <= (double(d) - 1) * qd : k >= (double(d) - 1) * qd;
}

// w / 32768 rounded toward zero, as the span kernel's shift of a magnitude.
int64_t Quotient15(int64_t w) {
    // Shifting a negative number directly would round down and make -1 / 32768 into -1; shifting
    // its magnitude gives 0.
    return w >= 0 ? w >> 15 : -((-w) >> 15);
}

// The columns of a block that a shadow span classifies at once.
constexpr int32_t kShadowBlock = 32;

// count added to counters from..to of one block, wrapping in 16 bits as one at a time would.
void AddToCounters(int16_t* counters, int32_t from, int32_t to, int16_t count) {
#if defined(__SSE2__)
    // A full block is four registers of eight counters. The unaligned load and store are needed
    // because nothing here guarantees the counters a 16-byte boundary.
    if (to - from + 1 == kShadowBlock) {
        const __m128i add = _mm_set1_epi16(count);
        for (int32_t i = 0; i < kShadowBlock; i += 8) {
            __m128i* at = reinterpret_cast<__m128i*>(counters + from + i);
            _mm_storeu_si128(at, _mm_add_epi16(_mm_loadu_si128(at), add));
        }
        return;
    }
#endif
    for (int32_t x = from; x <= to; ++x) counters[x] = static_cast<int16_t>(counters[x] + count);
}

struct DepthRange {
    int32_t shallowest = 0;
    int32_t deepest = 0;
};

// The depths of columns from..to of one block; a whole block in one fixed-length pass.
DepthRange RangeOf(const int32_t* depth, int32_t from, int32_t to) {
    // Needs from <= to, as the first column is read unconditionally to seed both ends.
    DepthRange r{depth[from], depth[from]};
#if defined(__SSE2__)
    if (to - from + 1 == kShadowBlock) {
        // Four columns a step; SSE2 has no 32-bit minimum, so each is a comparison and a select.
        __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(depth + from)), hi = lo;
        for (int32_t i = 4; i < kShadowBlock; i += 4) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(depth + from + i));
            const __m128i below = _mm_cmplt_epi32(v, lo), above = _mm_cmpgt_epi32(v, hi);
            lo = _mm_or_si128(_mm_and_si128(below, v), _mm_andnot_si128(below, lo));
            hi = _mm_or_si128(_mm_and_si128(above, v), _mm_andnot_si128(above, hi));
        }
        // Each lane holds the extreme of every fourth column, so the four lanes still have to be
        // folded into one value.
        alignas(16) int32_t los[4], his[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(los), lo);
        _mm_store_si128(reinterpret_cast<__m128i*>(his), hi);
        return {std::min({los[0], los[1], los[2], los[3]}), std::max({his[0], his[1], his[2], his[3]})};
    }
#endif
    for (int32_t x = from + 1; x <= to; ++x) {
        r.shallowest = std::min(r.shallowest, depth[x]);
        r.deepest = std::max(r.deepest, depth[x]);
    }
    return r;
}

// The range over the blocks that hold columns first..last, from the levels of block ranges.
DepthRange BlocksRange(const std::vector<std::vector<int32_t>>& shallowest,
                       const std::vector<std::vector<int32_t>>& deepest, int32_t first, int32_t last) {
    // Two runs of 2^k blocks, one from the left end and one up to the right end, cover the range;
    // their overlap does no harm to a minimum or maximum. Blocks 2 to 6 are five, so k = 2 and the
    // runs are 2 to 5 and 3 to 6. Whole blocks are covered, so the range may be wider than that of
    // the columns themselves.
    const size_t from = static_cast<size_t>(first / kShadowBlock),
                 to = static_cast<size_t>(last / kShadowBlock);
    size_t k = 0;
    while ((size_t{2} << k) <= to - from + 1) ++k;
    const size_t other = to + 1 - (size_t{1} << k);
    return {std::min(shallowest[k][from], shallowest[k][other]),
            std::max(deepest[k][from], deepest[k][other])};
}

}  // namespace

// The default branch adds the run 12 to 20 to the kinds listed; a kind in neither, such as 7 or
// 25, casts nothing.
bool CastsShadow(int16_t partKind) {
    switch (partKind) {
        case 1:
        case 2:
        case 4:
        case 5:
        case 6:
        case 8:
        case 9:
        case 10:
        case 22:
        case 23:
        case 24:
        case 26:
        case 29:
        case 44:
            return true;
        default:
            return partKind >= 12 && partKind <= 20;
    }
}

int16_t ShadowedShade(int16_t shade) {
    // Halves the distance to 200, the half cut toward zero: 1000 becomes 600 and 201 stays 201.
    return static_cast<int16_t>(shade - (shade - 200) / 2);
}

void DropShadows::MarkCasters() {
    Scene& s = r_.scene();
    for (int32_t i = Scene::PlaneBase; i < s.PlaneCount; ++i)
        s.PlaneAt(i).Flags = static_cast<uint16_t>(s.PlaneAt(i).Flags & ~ShadowCaster);
    const model::TextureMarkTable& t = s.plan().textureMarks;
    // A set, because several marks may name one plane and a second flip below would undo the
    // first.
    std::set<int32_t> marked;
    for (int16_t m = 0; m < t.TextureMarkCount; ++m) {
        const model::TextureMark& mark = t.TextureMarks[static_cast<size_t>(m)];
        if (mark.InUse == 0 || mark.PlaneIndex < 0 || mark.PlaneIndex >= s.PlaneCount) continue;
        Plane3& p = s.PlaneAt(mark.PlaneIndex);
        // Sets or clears the flag, so among several marks on one plane the last one decides.
        p.Flags = CastsShadow(mark.PartKind) ? static_cast<uint16_t>(p.Flags | ShadowCaster)
                                             : static_cast<uint16_t>(p.Flags & ~ShadowCaster);
        marked.insert(mark.PlaneIndex);
    }
    // Under the interior light the marked faces that cast outside do not, and the others do.
    if (r_.Effects.SoftShadeMode != 0)
        for (const int32_t i : marked)
            s.PlaneAt(i).Flags = static_cast<uint16_t>(s.PlaneAt(i).Flags ^ ShadowCaster);
}

void DropShadows::MakeShadowVolumes() {
    MarkCasters();
    Scene& s = r_.scene();
    // Opens a new vertex scope, in which the moved corners that coincide are merged.
    s.BeginHashedVertices();
    const double c = r_.Projection.ViewCos, sn = r_.Projection.ViewSin;
    const std::array<double, 3>& lv = r_.Effects.LightVector;
    // Turns the light about the vertical axis by the view's angle; its height component is
    // unchanged.
    std::array<float, 3> l{static_cast<float>(lv[0] * c - lv[2] * sn), static_cast<float>(lv[1]),
                           static_cast<float>(lv[2] * c + lv[0] * sn)};
    const float length = std::sqrt(l[0] * l[0] + l[1] * l[1] + l[2] * l[2]);
    if (length == 0) return;
    for (float& k : l) k /= length;
    // The corners are moved against l, so l points toward the light and the volume stretches away
    // from it.
    const std::array<float, 3> d{-kShadowExtrusion * l[0], -kShadowExtrusion * l[1],
                                 -kShadowExtrusion * l[2]};

    // Fixed before the loop, which appends volume faces that must not be taken for casters
    // themselves.
    const int32_t casters = s.PlaneCount;
    std::vector<int32_t> corners;
    for (int32_t i = Scene::PlaneBase; i < casters; ++i) {
        const Plane3& caster = s.PlaneAt(i);
        if ((caster.Flags & ShadowCaster) == 0 || caster.CornerCount <= 0) continue;
        const float dot = l[0] * static_cast<float>(caster.NormalX) +
                          l[1] * static_cast<float>(caster.NormalY) +
                          l[2] * static_cast<float>(caster.NormalZ);
        // A face turned toward the light, or edge-on to it, builds no volume.
        if (dot >= 0) continue;
        const size_t n = std::min(static_cast<size_t>(caster.CornerCount), caster.VertexIndices.size());
        // Corners and parent are copied out because reserving or adding planes below may move the
        // array and leave caster dangling.
        corners.assign(caster.VertexIndices.begin(),
                       caster.VertexIndices.begin() + static_cast<ptrdiff_t>(n));
        const int32_t parent = caster.ParentPlane;
        // Two caps and at most n sides make n + 2 new planes.
        if (s.PlaneCount + static_cast<int32_t>(n) + 2 >= s.PlaneCapacity)
            s.ReservePlanes(static_cast<int16_t>(std::min<size_t>(n + 52, 32000)));
        std::vector<int32_t> moved(n);
        for (size_t k = 0; k < n; ++k) moved[k] = s.AddVertexHashed(Moved(s.VertexAt(corners[k]), d));

        const auto add = [&s, i](std::vector<int32_t> indices, int32_t next) {
            // Room is made before the reference p is taken, as growing could move the planes.
            s.ReservePlanes(1);
            const int32_t index = s.PlaneCount;
            Plane3& p = s.PlaneAt(index);
            p = Plane3{};
            p.Flags = TwoSided;
            p.ParentPlane = index;
            p.NextHole = next;
            p.Frame.FirstActiveEdge = -1;
            p.Frame.ActiveEdgeCount = 0;
            p.MarkIndex = -1;
            p.CornerCount = static_cast<int16_t>(indices.size());
            p.VertexIndices = std::move(indices);
            int16_t count = p.CornerCount;
            s.ComputePlaneNormal(p, count);
            p.CornerCount = count;
            // The slot is counted only if corners remain after the normal is computed; otherwise
            // the next face overwrites it.
            if (count > 0) ++s.PlaneCount;
            static_cast<void>(i);
        };
        // The near cap has the caster's corners reversed and the far cap keeps their order, so
        // both turn outward, as do the sides below. The count relies on this: a reversed face
        // would add where it should take away.
        add(std::vector<int32_t>(corners.rbegin(), corners.rend()), parent);
        add(moved, i);
        size_t prev = n - 1;
        for (size_t k = 0; k < n; prev = k, ++k) {
            // A corner repeated in succession has no edge between its copies and would give a side
            // without area.
            if (corners[prev] == corners[k]) continue;
            add({corners[prev], corners[k], moved[k], moved[prev]}, i);
        }
    }
}

void DropShadows::DrawShadowRow(int32_t row, std::span<int16_t> shadeRow) {
    Scene& s = r_.scene();
    std::vector<Plane3>& planes = s.Planes;
    if (planes.size() <= kTwoSidedClass || planes[kTwoSidedClass].Frame.ClassNext == kTwoSidedClass) return;
    const int32_t right = r_.Projection.RenderRight;
    if (right < 0) return;
    // RenderRight is the last column itself, so the row holds one counter more than its value.
    if (r_.Shadow.ShadowRow.size() < static_cast<size_t>(right) + 1)
        r_.Shadow.ShadowRow.assign(static_cast<size_t>(right) + 2, 0);
    std::fill_n(r_.Shadow.ShadowRow.begin(), static_cast<size_t>(right) + 1, int16_t{0});
    MakeBlockRanges(right);
    const int32_t edges = static_cast<int32_t>(r_.Edges.ScanEdges.size());
    const auto valid = [edges](int32_t e) { return e >= 0 && e < edges; };
    // Limits the walk to about the number of planes, so a ring that never returns to its head
    // still ends.
    size_t steps = 0;
    for (int32_t v = planes[kTwoSidedClass].Frame.ClassNext;
         v != kTwoSidedClass && v >= 0 && static_cast<size_t>(v) < planes.size() && steps <= planes.size();
         v = planes[static_cast<size_t>(v)].Frame.ClassNext, ++steps) {
        const Plane3& p = planes[static_cast<size_t>(v)];
        if (p.Frame.FirstActiveEdge == -1 || p.Frame.ActiveEdgeCount < 2 || !valid(p.Frame.FirstActiveEdge))
            continue;
        // Edges are taken two by two round the ring, each pair bounding one span. Four active
        // edges A, B, C, D give the spans A to B and C to D, and coming back to A ends the loop.
        int32_t e = p.Frame.FirstActiveEdge;
        for (int32_t pairs = 0; pairs < p.Frame.ActiveEdgeCount; ++pairs) {
            const int32_t e2 = r_.Edges.ScanEdges[static_cast<size_t>(e)].RingNext;
            if (!valid(e2)) break;
            DrawShadowSpan(v, row, e, e2);
            e = r_.Edges.ScanEdges[static_cast<size_t>(e2)].RingNext;
            if (!valid(e) || e == p.Frame.FirstActiveEdge || e2 == p.Frame.FirstActiveEdge) break;
        }
    }
    // The ranges describe the depths of this row alone, so they must not outlive it.
    blockRangesValid_ = false;
    const size_t columns = std::min(static_cast<size_t>(right) + 1, shadeRow.size());
    // A volume that lies entirely in front of the surface adds 1 and -1 and cancels out; a
    // remainder of either sign means shadow.
    for (size_t x = 0; x < columns; ++x)
        if (r_.Shadow.ShadowRow[x] != 0) shadeRow[x] = ShadowedShade(shadeRow[x]);
}

// Level 0 holds the depth range of each block, and entry b of level k that of the 2^k blocks from
// b on, which lets BlocksRange answer with two lookups. With right = 99 there are 4 blocks and 3
// levels of 4, 3 and 1 entries. If the depth row is too short the ranges stay invalid, and
// DrawShadowSpan does without them.
void DropShadows::MakeBlockRanges(int32_t right) {
    blockRangesValid_ = false;
    if (r_.Buffers.DepthRow.size() <= static_cast<size_t>(right)) return;
    const size_t blocks = static_cast<size_t>(right) / kShadowBlock + 1;
    size_t levels = 1;
    while ((size_t{1} << levels) <= blocks) ++levels;
    blockShallowest_.resize(levels);
    blockDeepest_.resize(levels);
    blockShallowest_[0].resize(blocks);
    blockDeepest_[0].resize(blocks);
    const int32_t* depth = r_.Buffers.DepthRow.data();
    for (size_t b = 0; b < blocks; ++b) {
        const int32_t from = static_cast<int32_t>(b) * kShadowBlock;
        // The last block may be cut short at the right end of the row.
        const DepthRange range = RangeOf(depth, from, std::min(right, from + kShadowBlock - 1));
        blockShallowest_[0][b] = range.shallowest;
        blockDeepest_[0][b] = range.deepest;
    }
    for (size_t k = 1; k < levels; ++k) {
        // At least 1, because the levels stop while 2^k still fits into the number of blocks.
        const size_t half = size_t{1} << (k - 1), count = blocks - (size_t{1} << k) + 1;
        blockShallowest_[k].resize(count);
        blockDeepest_[k].resize(count);
        for (size_t b = 0; b < count; ++b) {
            blockShallowest_[k][b] = std::min(blockShallowest_[k - 1][b], blockShallowest_[k - 1][b + half]);
            blockDeepest_[k][b] = std::max(blockDeepest_[k - 1][b], blockDeepest_[k - 1][b + half]);
        }
    }
    blockRangesValid_ = true;
}

void DropShadows::DrawShadowSpan(int32_t plane, int32_t row, int32_t left, int32_t right) {
    const Plane3& v = r_.scene().PlaneAt(plane);
    // Both edges are rounded alike and the right one is left out: edges at 10.3 and 20.7 cover
    // columns 10 to 20, and a neighbour that starts at 20.7 begins at 21. Spans that share an edge
    // neither overlap nor leave a gap.
    int32_t x0 = static_cast<int32_t>(r_.Edges.ScanEdges[static_cast<size_t>(left)].X + 0.5f);
    int32_t x1 = static_cast<int32_t>(r_.Edges.ScanEdges[static_cast<size_t>(right)].X + 0.5f) - 1;
    x0 = std::max(x0, 0);
    x1 = std::min<int32_t>(x1, r_.Projection.RenderRight);
    if (x1 < x0) return;
    // The part of w that is the same along the whole row, taken at the height of the pixel
    // centres.
    const double w0 = (r_.Projection.RenderCentreY - (row + 0.5)) * v.Frame.ViewNormalY +
                      r_.Projection.FocalDistance * v.Frame.ViewNormalZ;
    const double inv = r_.Projection.InvDepthScale;
    const double stepReal = std::trunc(inv * v.Frame.ViewNormalX);
    // Start and step are cut to integers, so w advances along the row without accumulating
    // rounding error. A step of 0 leaves w constant, and the column term is left out.
    const double wReal =
        stepReal == 0
            ? std::trunc(w0 * inv)
            : std::trunc(((x0 + 0.5 - r_.Projection.RenderCentreX) * v.Frame.ViewNormalX + w0) * inv);
    // The depth in a column is this value divided by Quotient15(w); it is truncated because
    // DepthInFront needs integers.
    const double kReal =
        std::trunc(-double(r_.Projection.FocalDistance) * v.Frame.ViewPlaneD * r_.Projection.DepthScale);
    // A term beyond 32 bits leaves the span uncounted, as a failing step of the row is passed over.
    constexpr double kLimit = 2147483647.0;
    if (std::abs(stepReal) > kLimit || std::abs(wReal) > kLimit || std::abs(kReal) > kLimit) return;
    const int64_t step = static_cast<int64_t>(stepReal);
    int64_t w = static_cast<int64_t>(wReal);
    // A surface point inside a volume seen from outside has just the front face before it and sums
    // to -1; a point beyond the volume has both faces before it and sums to 0.
    const int16_t count = (v.Flags & BackFacing) != 0 ? 1 : -1;
    if (r_.Shadow.ShadowRow.size() <= static_cast<size_t>(x1)) return;
    if (r_.Buffers.DepthRow.size() <= static_cast<size_t>(x1)) return;
    const int32_t* depth = r_.Buffers.DepthRow.data();
    int16_t* counters = r_.Shadow.ShadowRow.data();
    const auto countPixels = [&](int32_t from, int32_t to, int64_t wFrom) {
        for (int32_t x = from; x <= to; ++x, wFrom += step) {
            const int64_t q = Quotient15(wFrom);
            // A quotient of 0 gives no depth to compare, and DepthInFront must not be called with
            // it.
            if (q == 0) continue;
            if (DepthInFront(kReal, q, depth[x])) counters[x] = static_cast<int16_t>(counters[x] + count);
        }
    };
    // Column blocks where the face lies wholly in front of the surface or wholly behind it need no
    // test per pixel. Across a block w / 32768 is monotonic; while it keeps one sign and is not 0, the
    // face's depth trunc(k / q) is monotonic too, so its ends bound it: behind the deepest pixel at
    // both ends is behind them all, in front of the shallowest at both is in front of them all.
    if (blockRangesValid_) {
        // The whole span first: behind every pixel of its blocks it counts nothing, in front of them
        // all it counts everywhere.
        const int64_t qFirst = Quotient15(w), qLast = Quotient15(w + step * (x1 - x0));
        // Ends of different sign, or an end at 0, mean that the depth is not monotonic over the
        // span, so its ends prove nothing.
        if ((qFirst > 0 && qLast > 0) || (qFirst < 0 && qLast < 0)) {
            const DepthRange range = BlocksRange(blockShallowest_, blockDeepest_, x0, x1);
            // The range covers whole blocks and may include columns outside the span. That can
            // make a test fail needlessly but never pass wrongly; a span left undecided goes on to
            // the loop below.
            if (!DepthInFront(kReal, qFirst, range.deepest) && !DepthInFront(kReal, qLast, range.deepest))
                return;
            if (DepthInFront(kReal, qFirst, range.shallowest) &&
                DepthInFront(kReal, qLast, range.shallowest)) {
                for (int32_t x = x0; x <= x1; ++x) counters[x] = static_cast<int16_t>(counters[x] + count);
                return;
            }
        }
    }
    for (int32_t from = x0; from <= x1;) {
        // Setting the low five bits gives the last column of the block that holds from: 40 becomes
        // 63. After a first part that may be short, each round starts on a block boundary.
        const int32_t to = std::min(x1, (from | (kShadowBlock - 1)));
        const int64_t wTo = w + step * (to - from);
        const int64_t qFrom = Quotient15(w), qTo = Quotient15(wTo);
        if ((qFrom > 0 && qTo > 0) || (qFrom < 0 && qTo < 0)) {
            // The whole block's range bounds a part of it too; only a part the bound leaves in doubt
            // is looked at column by column.
            DepthRange range{};
            if (blockRangesValid_) {
                const size_t b = static_cast<size_t>(from / kShadowBlock);
                range = {blockShallowest_[0][b], blockDeepest_[0][b]};
                const bool whole = to - from + 1 == kShadowBlock;
                if (!whole && DepthInFront(kReal, qFrom, range.deepest) &&
                    !DepthInFront(kReal, qFrom, range.shallowest))
                    range = RangeOf(depth, from, to);
            } else {
                range = RangeOf(depth, from, to);
            }
            // The order matters little for the result but saves work: the deepest pixel rules a
            // part out, the shallowest counts it whole, and the rest is tested by column.
            if (!DepthInFront(kReal, qFrom, range.deepest) && !DepthInFront(kReal, qTo, range.deepest)) {
                // Behind every pixel: counts nothing.
            } else if (DepthInFront(kReal, qFrom, range.shallowest) &&
                       DepthInFront(kReal, qTo, range.shallowest)) {
                AddToCounters(counters, from, to, count);
            } else {
                countPixels(from, to, w);
            }
        } else {
            countPixels(from, to, w);
        }
        // wTo belongs to column to, so the next part starts one step further on.
        w = wTo + step;
        from = to + 1;
    }
}

}  // namespace threed::render
