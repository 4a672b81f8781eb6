// Scan edges and the active edge table: each visible plane's outline becomes edges waiting in the
// bucket of their first row; row by row the active edges step in 15-bit fixed point, retire, join
// and are sorted by x within their plane, so that the frame loop pairs them into spans.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>

#include "platform/numbers.h"
#include "platform/run_time_error.h"
#include "threed/render/renderer.h"

namespace threed::render {

namespace {

// Written into the coordinates of every row head. It lies above any row number, so a head's TopY
// cannot match a row in the walks of Activate and MarkJoiningPlanes.
constexpr float kHeadValue = 2147483648.0f;
// Edge x with 15 fraction bits stays within the limit either side, clamped there.
constexpr int64_t kXAccLimit = static_cast<int64_t>(kEdgeXLimit) * 32768;

// Raises the fault that AddPlaneEdges catches and returns as an error, so the conversions below
// can stand inside expressions without passing a status along.
[[noreturn]] void Overflow(const char* what) {
    throw platform::RunTimeError(platform::RunTimeCode::Overflow, what);
}

int16_t Round16(float v, const char* what) {
    const std::optional<int16_t> r = platform::ToInt16(v);
    if (!r) Overflow(what);
    return *r;
}

// A count of rows, a difference of truncated values and so whole already.
int16_t Rows16(float v) {
    // The test is written as a negation so that NaN, which fails both comparisons, faults too.
    if (!(v >= -32768.0f && v <= 32767.0f)) Overflow("edge rows");
    return static_cast<int16_t>(v);
}

int32_t Trunc32(double v, const char* what) {
    const double t = std::trunc(v);
    if (!(t >= -2147483648.0 && t <= 2147483647.0)) Overflow(what);
    return static_cast<int32_t>(t);
}

// The limit times 32768 is 2147450880, just inside 32 bits, so the clamped value fits. NaN becomes
// column 0.
int32_t ClampXAcc(double v) {
    if (std::isnan(v)) return 0;
    const double t = std::trunc(v);
    if (t > double(kXAccLimit)) return static_cast<int32_t>(kXAccLimit);
    if (t < -double(kXAccLimit)) return static_cast<int32_t>(-kXAccLimit);
    return static_cast<int32_t>(t);
}

// A slope above 65536 overflows the step. With x held within 65535 either side, that needs ends
// less than two rows apart in y: 10 columns over 0.0001 rows is a slope of 100000, held here at
// the 32-bit maximum.
int32_t ClampXStep(double v) {
    if (std::isnan(v)) return 0;
    const double t = std::trunc(v);
    if (t > 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (t < -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(t);
}

// A rounded column of an edge's end, for the plane's horizontal extent only.
int64_t Column(float x) {
    constexpr float kHalfEven = 12582912.0f;  // 1.5 * 2^23: adding and taking it away rounds half to even
    // The sum has to land between 2^23 and 2^24, where neighbouring floats are 1 apart, hence the
    // bound of 2^22 either side. 2.5 gives 2 and 3.5 gives 4. Compiler settings that let float
    // sums be reordered would cancel the two steps.
    if (x > -4194304.0f && x < 4194304.0f) return static_cast<int64_t>((x + kHalfEven) - kHalfEven);
    if (!(x == x)) return 0;
    return static_cast<int64_t>(platform::RoundHalfEven(std::clamp(x, -4e18f, 4e18f)));
}

// Adds as unsigned because signed overflow is undefined in C++; the result wraps modulo 2^32.
int32_t Wrapped(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

// Starts the table for a new set of edges. Record r is the head of row r's bucket, so a row number
// doubles as a record index. Has to run before the first AddPlaneEdges, since it drops whatever
// edges were stored.
void Renderer::ResetScanEdgeHeads() {
    const int32_t rows = std::max<int32_t>(Viewport.ViewBottom, 0);
    if (Edges.ScanEdgeCapacity < rows) {
        Edges.ScanEdgeCapacity = rows;
        Edges.ScanEdges.assign(static_cast<size_t>(Edges.ScanEdgeCapacity) + 1, ScanEdge{});
        Edges.ScanEdgeExtras.assign(static_cast<size_t>(Edges.ScanEdgeCapacity) + 1, ScanEdgeExtra{});
    }
    for (int32_t r = 0; r < rows; ++r) {
        ScanEdge& head = Edges.ScanEdges[static_cast<size_t>(r)];
        head = ScanEdge{};
        head.TopX = head.TopY = head.BottomX = head.BottomY = head.X = kHeadValue;
        head.PlaneIndex = -1;
        // A head linked to itself is an empty bucket. Linking and unlinking therefore need no case
        // for a missing neighbour.
        head.BucketNext = head.BucketPrev = head.RingPrev = head.RingNext = r;
    }
    // Store hands out indices from here on, so the earlier edges are dropped by being overwritten.
    Edges.ScanEdgeCount = rows;
}

// Joins the neighbours and leaves the edge's own links as they were. The caller has to move
// FirstActiveEdge off the edge beforehand.
void Renderer::UnlinkScanEdgeRing(int32_t edge) {
    const ScanEdge& e = Edges.ScanEdges[static_cast<size_t>(edge)];
    Edges.ScanEdges[static_cast<size_t>(e.RingPrev)].RingNext = e.RingNext;
    Edges.ScanEdges[static_cast<size_t>(e.RingNext)].RingPrev = e.RingPrev;
}

// Meant for an edge that AddEdges has put into a bucket. One that was stored but not linked still
// has links of 0, and unlinking it would rewrite record 0.
void Renderer::UnlinkScanEdgeBucket(int32_t edge) {
    const ScanEdge& e = Edges.ScanEdges[static_cast<size_t>(edge)];
    Edges.ScanEdges[static_cast<size_t>(e.BucketPrev)].BucketNext = e.BucketNext;
    Edges.ScanEdges[static_cast<size_t>(e.BucketNext)].BucketPrev = e.BucketPrev;
}

// The mapping goes first because a plane without vertex normals takes its edge intensity from
// FlatShade, which the mapping writes.
platform::Status Renderer::MakePlaneEdges(int32_t plane) {
    KEST_TRY(MakePlaneMapping(plane));
    const Plane3& p = scene_.Planes[static_cast<size_t>(plane)];
    const int32_t count =
        std::min<int32_t>(p.Frame.ScreenPointCount, static_cast<int32_t>(p.Frame.ScreenPoints.size()));
    return AddPlaneEdges(p.Frame.ScreenPoints, count, plane, p.ParentPlane, (p.Flags & Opening) != 0,
                         p.Frame.ScreenNormals);
}

// A fault while the outline is walked leaves its edges stored but in no bucket, so they do not
// become active. A fault in the parent's pass comes after the plane's own edges were linked, and
// those stay in force.
platform::Status Renderer::AddPlaneEdges(std::span<const int32_t> outline, int32_t count, int32_t plane,
                                         int32_t parent, bool cutParent,
                                         std::span<const VertexNormal> normals) {
    try {
        AddEdges(outline, count, plane, parent, cutParent, normals);
    } catch (const platform::RunTimeError& e) {
        return platform::Error(std::string("edges of plane ") + std::to_string(plane) + ": " + e.what());
    }
    return {};
}

int32_t ScanEdgeTable::Store(const ScanEdge& edge, const ScanEdgeExtra& extra) {
    if (ScanEdgeCount >= ScanEdgeCapacity) {
        // Leaves room for the 100 new edges and for the one extra record that both vectors hold
        // beyond the capacity.
        KEST_CHECK(ScanEdgeCapacity <= std::numeric_limits<int32_t>::max() - 101);
        ScanEdgeCapacity += 100;
        // Growing can move the records, so a reference into ScanEdges does not outlive a call of
        // Store. Callers keep the index instead.
        ScanEdges.resize(static_cast<size_t>(ScanEdgeCapacity) + 1);
        ScanEdgeExtras.resize(static_cast<size_t>(ScanEdgeCapacity) + 1);
    }
    const int32_t at = ScanEdgeCount++;
    ScanEdge& stored = ScanEdges[static_cast<size_t>(at)];
    stored = edge;
    stored.RingPrev = stored.RingNext = at;
    ScanEdgeExtras[static_cast<size_t>(at)] = extra;
    return at;
}

// Walks the outline corner by corner, turns each side that covers a row into a stored edge, then
// links the edges into their rows' buckets if the plane reaches the view's columns. An opening
// goes through once more as its parent. Fewer than three corners store nothing.
void Renderer::AddEdges(std::span<const int32_t> outline, int32_t count, int32_t plane, int32_t parent,
                        bool cutParent, std::span<const VertexNormal> normals) {
    if (count < 3) return;
    if (static_cast<size_t>(count) > outline.size())
        throw platform::RunTimeError(platform::RunTimeCode::Subscript, "outline shorter than its count");
    if (plane < 0 || static_cast<size_t>(plane) >= scene_.Planes.size())
        throw platform::RunTimeError(platform::RunTimeCode::Subscript, "plane index");
    const Plane3& p = scene_.Planes[static_cast<size_t>(plane)];
    // Every corner is checked before the first edge is stored, so a bad index leaves the table
    // untouched by this pass.
    for (int32_t k = 0; k < count; ++k) {
        const int32_t v = outline[static_cast<size_t>(k)];
        if (v < 0 || v >= Projection.ProjVertexCount)
            throw platform::RunTimeError(platform::RunTimeCode::Subscript, "outline vertex");
    }
    const bool vertexShades = p.HasVertexNormals != 0;
    if (vertexShades && static_cast<size_t>(count) > normals.size())
        throw platform::RunTimeError(platform::RunTimeCode::Subscript, "outline normals");
    const int16_t textureFlags = TextureFlagsOf(p);
    // A plane without vertex normals gets the same value at each corner, which makes the intensity
    // step of its edges 0. StepRetireAndUnlink relies on that.
    const auto shadeAt = [&](int32_t k) -> int16_t {
        if (!vertexShades) return p.Frame.FlatShade;
        const std::optional<int16_t> s = CalcVertexShade(normals[static_cast<size_t>(k)], textureFlags);
        if (!s) Overflow("vertex intensity");
        return *s;
    };
    // The first match wins: a two-sided opening is class 3, not 0. The number is also the index of
    // the plane record that heads the class list in Activate. In the parent's pass plane equals
    // parent, so class 0 cannot come up there.
    int16_t edgeClass = 1;
    if ((p.Flags & TwoSided) != 0)
        edgeClass = 3;
    else if (parent != plane)
        edgeClass = 0;
    else if ((textureFlags & kTranslucentTexture) != 0)
        edgeClass = 2;

    planeEdges_.clear();
    if (planeEdges_.capacity() < static_cast<size_t>(count)) planeEdges_.reserve(static_cast<size_t>(count));
    // Starting from the last corner makes the first turn of the loop produce the side that closes
    // the outline.
    ProjVertex prev = Projection.ProjVertices[static_cast<size_t>(outline[static_cast<size_t>(count - 1)])];
    int64_t minX = Column(prev.x);
    int64_t maxX = minX;
    int16_t prevShade = shadeAt(count - 1);
    const float viewTop = Viewport.ViewTop;
    const float viewBottom = Viewport.ViewBottom;
    // One edge from its upper to its lower end, each with its intensity.
    const auto addEdge = [&](const ProjVertex& upper, const ProjVertex& lower, int16_t st, int16_t sb) {
        ScanEdge e;
        e.TopX = upper.x;
        e.TopY = upper.y;
        e.BottomX = lower.x;
        e.BottomY = lower.y;
        // Drops an edge that covers no row of the view. With ViewTop 0, a lower end at 0.4 rounds
        // to 0 and the edge is skipped.
        if (std::trunc(e.BottomY + 0.5f) <= viewTop || std::trunc(e.TopY) >= viewBottom) return;
        // The edge covers the rounded upper row up to, but not including, the rounded lower one:
        // from 10.3 to 13.6 is rows 10 to 13, so 4. The next side down starts at row 14, and no
        // row is counted twice.
        e.Rows = Rows16(std::trunc(e.BottomY + 0.5f) - std::trunc(e.TopY + 0.5f));
        const float slope = (e.BottomX - e.TopX) / (e.BottomY - e.TopY);
        if (e.TopY < viewTop) {
            const float m = viewTop - e.TopY;
            e.TopX = e.TopX + m * slope;
            e.TopY = viewTop;
            // Divides by the row count of the whole edge, so it has to come before Rows is cut to
            // the part below ViewTop. With 5 of 10 rows cut off, 100 to 200 starts at 150.
            st = Round16(m * float(sb - st) / float(e.Rows) + float(st), "edge shade");
            e.Rows = Rows16(std::trunc(e.BottomY + 0.5f) - viewTop);
        }
        e.XStep = ClampXStep(double(slope * 32768.0f));
        const float t = e.TopY + 0.5f;
        // The distance from the upper end down to the middle of the first row, where x and
        // intensity are sampled. TopY 10.3 gives t 10.8, first row 10 and f 0.2, so y 10.5; with
        // slope 2, a TopX of 40 becomes 40.4.
        const float f = std::trunc(t) + 1 - t;
        e.XAcc = ClampXAcc(double((f * slope + e.TopX) * 32768.0f));
        e.X = static_cast<float>(e.XAcc) / 32768.0f;
        ScanEdgeExtra extra;
        const float sslope = float(sb - st) / (e.BottomY - e.TopY);
        // Intensity is not clamped as x is: a value or step beyond 32 bits throws and ends the
        // plane's set-up.
        extra.ShadeAcc = Trunc32(double((f * sslope + float(st)) * 32768.0f), "edge shade");
        extra.Shade = static_cast<int16_t>(extra.ShadeAcc / 32768);
        extra.ShadeStep = Trunc32(double(sslope * 32768.0f), "edge shade step");
        // From here TopY is the first scan row, which picks the bucket and is compared with the
        // row in Activate. The fraction had to be used before this.
        e.TopY = std::trunc(t);
        e.RowsLeft = 0;
        e.EdgeClass = edgeClass;
        e.PlaneIndex = plane;
        planeEdges_.push_back(Edges.Store(e, extra));
        minX = std::min({minX, Column(e.TopX), Column(e.BottomX)});
        maxX = std::max({maxX, Column(e.TopX), Column(e.BottomX)});
    };
    for (int32_t k = 0; k < count; ++k) {
        const ProjVertex cur = Projection.ProjVertices[static_cast<size_t>(outline[static_cast<size_t>(k)])];
        const int16_t curShade = shadeAt(k);
        const ProjVertex before = prev;
        const int16_t beforeShade = prevShade;
        // The corner moves on before the skip below, or the next side would start from the wrong
        // end.
        prev = cur;
        prevShade = curShade;
        // A side whose ends round to the same row covers none. Skipping it also keeps Rows from
        // being 0 where addEdge divides by it.
        if (std::trunc(before.y + 0.5f) == std::trunc(cur.y + 0.5f)) continue;
        const bool prevUpper = before.y < cur.y;
        const ProjVertex& upper = prevUpper ? before : cur;
        const ProjVertex& lower = prevUpper ? cur : before;
        const int16_t st = prevUpper ? beforeShade : curShade;
        const int16_t sb = prevUpper ? curShade : beforeShade;
        if (std::fabs(upper.x) <= kEdgeXLimit && std::fabs(lower.x) <= kEdgeXLimit) {
            addEdge(upper, lower, st, sb);
            continue;
        }
        // Beyond the fixed point's reach (parallel projection only) the edge runs along the limit: it
        // is cut where it crosses a limit, and the pieces outside stand at the limit.
        const double dy = double(lower.y) - upper.y;
        const double dx = double(lower.x) - upper.x;
        // Room for the two ends and a crossing of each limit. From x 0 at y 0 to x 131070 at y
        // 100, the upper limit is crossed at y 50: one piece runs out to 65535, the other stands
        // there from 50 to 100.
        float cuts[4] = {upper.y, 0, 0, lower.y};
        int cutCount = 1;
        for (const float limit : {-kEdgeXLimit, kEdgeXLimit}) {
            if ((double(upper.x) - limit) * (double(lower.x) - limit) < 0)
                cuts[cutCount++] = static_cast<float>(upper.y + dy * ((limit - double(upper.x)) / dx));
        }
        cuts[cutCount] = lower.y;
        // The lower limit is tried first, but an edge running leftwards meets the upper one first.
        // The cuts have to descend in y.
        if (cutCount == 3 && cuts[2] < cuts[1]) std::swap(cuts[1], cuts[2]);
        const auto pieceEnd = [&](float y) {
            const double along = (double(y) - upper.y) / dy;
            const double x = std::clamp(upper.x + dx * along, -double(kEdgeXLimit), double(kEdgeXLimit));
            return ProjVertex{static_cast<float>(x), y, 0};
        };
        const auto shadeOf = [&](float y) {
            return Round16(static_cast<float>(st + (sb - st) * ((double(y) - upper.y) / dy)), "edge shade");
        };
        for (int i = 0; i < cutCount; ++i) {
            const float a = cuts[i], b = cuts[i + 1];
            if (std::trunc(a + 0.5f) == std::trunc(b + 0.5f)) continue;
            // The outer ends keep the corners' own intensities; interpolation serves the cuts
            // between them.
            addEdge(pieceEnd(a), pieceEnd(b), i == 0 ? st : shadeOf(a), i + 1 == cutCount ? sb : shadeOf(b));
        }
    }
    // A plane wholly left or right of the view keeps its edges out of the buckets, and as an
    // opening it cuts nothing from its parent. If the plane reaches the view at all, edges beyond
    // its sides are linked too, since spans need both edges of a pair.
    if (planeEdges_.empty() || minX >= Viewport.ViewRight || maxX <= Viewport.ViewLeft) return;
    const int32_t heads = std::max<int32_t>(Viewport.ViewBottom, 0);
    for (const int32_t at : planeEdges_) {
        ScanEdge& e = Edges.ScanEdges[static_cast<size_t>(at)];
        if (!(e.TopY < viewBottom) || e.TopY < 0) continue;
        const int32_t row = static_cast<int32_t>(e.TopY);
        if (row >= heads) continue;
        ScanEdge& head = Edges.ScanEdges[static_cast<size_t>(row)];
        // Inserts just before the head, at the tail of the bucket's ring. No Store runs in this
        // loop, so the references stay good.
        e.BucketPrev = head.BucketPrev;
        e.BucketNext = row;
        Edges.ScanEdges[static_cast<size_t>(head.BucketPrev)].BucketNext = at;
        head.BucketPrev = at;
    }
    // Sorted among the parent's own edges, these leave the hole out of its pairs: x 10, 20, 30, 40
    // gives spans 10 to 20 and 30 to 40. Flags and FlatShade are the parent's as they stand now,
    // while the normals are the opening's. Passing false ends the recursion after this pass, which
    // reuses planeEdges_ and so comes last.
    if (cutParent) AddEdges(outline, count, parent, parent, false, normals);
}

// The planes below PlaneBase serve as heads of the class lists, linked to themselves when empty. A
// FirstActiveEdge of -1 tells Activate that a plane is in no list yet.
void Renderer::BeginScanLines() {
    Scene& s = scene_;
    for (int32_t c = 0; c < Scene::PlaneBase && static_cast<size_t>(c) < s.Planes.size(); ++c) {
        s.Planes[static_cast<size_t>(c)].Frame.ClassNext = c;
        s.Planes[static_cast<size_t>(c)].Frame.ClassPrev = c;
    }
    for (size_t i = Scene::PlaneBase; i < s.Planes.size(); ++i) {
        s.Planes[i].Frame.FirstActiveEdge = -1;
        s.Planes[i].Frame.ActiveEdgeCount = 0;
    }
}

// Has to be called for each row in turn, also for rows that are not drawn: a skipped row would
// leave its bucket unopened and the active edges one step behind. Marking comes first because
// stepping reads the marks and Activate empties the bucket. Stepping comes before Activate so that
// new edges are not moved on their first row.
void Renderer::NextScanLine(int32_t row) {
    // Every active plane is sorted once the row's edges have joined: a plane no edge joins is sorted
    // as it is stepped, one that edges join after they have.
    MarkJoiningPlanes(row);
    StepRetireAndUnlink();
    Activate(row);
    for (const int32_t plane : joining_) SortRing(scene_.Planes[static_cast<size_t>(plane)]);
}

void Renderer::StepRetireAndUnlink() {
    std::vector<Plane3>& planes = scene_.Planes;
    for (int32_t c = 0; c < Scene::PlaneBase; ++c) {
        int32_t pi = planes[static_cast<size_t>(c)].Frame.ClassNext;
        while (pi != c) {
            Plane3& p = planes[static_cast<size_t>(pi)];
            const int32_t nextPlane = p.Frame.ClassNext;
            // The ring once round; retiring edges are noted and taken out afterwards.
            ring_.clear();
            const int32_t first = p.Frame.FirstActiveEdge;
            const bool vertexShades = p.HasVertexNormals != 0;
            int32_t e = first;
            for (int32_t steps = 0; steps < p.Frame.ActiveEdgeCount; ++steps) {
                ScanEdge& edge = Edges.ScanEdges[static_cast<size_t>(e)];
                // An edge of 4 rows activated on row 10 is stepped for rows 11 to 13 and retires
                // here on row 14.
                --edge.RowsLeft;
                if (edge.RowsLeft > 0) {
                    // The sum is taken in 64 bits so that it is clamped before it could overflow.
                    const int64_t x = int64_t{edge.XAcc} + edge.XStep;
                    edge.XAcc = static_cast<int32_t>(std::clamp(x, -kXAccLimit, kXAccLimit));
                    edge.X = static_cast<float>(edge.XAcc) / 32768.0f;
                    // A plane without vertex normals has one intensity along every edge: its step is 0.
                    if (vertexShades) {
                        ScanEdgeExtra& extra = Edges.ScanEdgeExtras[static_cast<size_t>(e)];
                        extra.ShadeAcc = Wrapped(extra.ShadeAcc, extra.ShadeStep);
                        extra.Shade = static_cast<int16_t>(extra.ShadeAcc / 32768);
                    }
                } else {
                    ring_.push_back(e);
                }
                e = edge.RingNext;
                if (e == first) break;
            }
            p.Frame.ActiveEdgeCount -= static_cast<int32_t>(ring_.size());
            for (const int32_t gone : ring_) {
                // The start moves on while the edge is still linked, so its RingNext is current
                // even when neighbours retire together.
                if (p.Frame.FirstActiveEdge == gone)
                    p.Frame.FirstActiveEdge = Edges.ScanEdges[static_cast<size_t>(gone)].RingNext;
                UnlinkScanEdgeRing(gone);
            }
            // A plane with no edge left leaves its class list. The -1 lets Activate link it afresh
            // if another of its edges starts on this row or further down.
            if (p.Frame.ActiveEdgeCount <= 0) {
                p.Frame.ActiveEdgeCount = 0;
                p.Frame.FirstActiveEdge = -1;
                planes[static_cast<size_t>(p.Frame.ClassPrev)].Frame.ClassNext = p.Frame.ClassNext;
                planes[static_cast<size_t>(p.Frame.ClassNext)].Frame.ClassPrev = p.Frame.ClassPrev;
            } else if (joinMark_[static_cast<size_t>(pi)] != joinStamp_) {
                // SortRing reuses ring_, so the retired edges have to be out of it by now.
                SortRing(p);
            }
            pi = nextPlane;
        }
    }
}

// Moves the row's bucket into the planes' rings and leaves it empty, so a row cannot be activated
// twice from the same table.
void Renderer::Activate(int32_t row) {
    if (row < 0 || row >= std::min<int32_t>(Viewport.ViewBottom, Edges.ScanEdgeCount)) return;
    std::vector<Plane3>& planes = scene_.Planes;
    int32_t e = Edges.ScanEdges[static_cast<size_t>(row)].BucketPrev;
    while (e != row) {
        ScanEdge& edge = Edges.ScanEdges[static_cast<size_t>(e)];
        if (edge.TopY != static_cast<float>(row)) break;
        const int32_t before = edge.BucketPrev;
        edge.RowsLeft = edge.Rows;
        Plane3& p = planes[static_cast<size_t>(edge.PlaneIndex)];
        // A plane's first active edge puts the plane at the front of its class list and starts a
        // ring of one.
        if (p.Frame.FirstActiveEdge == -1) {
            Plane3& head = planes[static_cast<size_t>(edge.EdgeClass)];
            p.Frame.ClassNext = head.Frame.ClassNext;
            p.Frame.ClassPrev = edge.EdgeClass;
            planes[static_cast<size_t>(head.Frame.ClassNext)].Frame.ClassPrev = edge.PlaneIndex;
            head.Frame.ClassNext = edge.PlaneIndex;
            p.Frame.ActiveEdgeCount = 1;
            p.Frame.FirstActiveEdge = e;
            edge.RingNext = edge.RingPrev = e;
        } else {
            ++p.Frame.ActiveEdgeCount;
            ScanEdge& first = Edges.ScanEdges[static_cast<size_t>(p.Frame.FirstActiveEdge)];
            // Later edges go in at the end of the ring whatever their x; SortRing orders them
            // afterwards.
            edge.RingNext = p.Frame.FirstActiveEdge;
            edge.RingPrev = first.RingPrev;
            Edges.ScanEdges[static_cast<size_t>(first.RingPrev)].RingNext = e;
            first.RingPrev = e;
        }
        UnlinkScanEdgeBucket(e);
        e = before;
    }
}

// The plane's ring in ascending x: the usual pair by one comparison, more by a selection sort.
void Renderer::SortRing(Plane3& p) {
    const int32_t n = p.Frame.ActiveEdgeCount;
    if (n <= 1) return;
    if (n == 2) {
        const int32_t a = p.Frame.FirstActiveEdge;
        const int32_t b = Edges.ScanEdges[static_cast<size_t>(a)].RingNext;
        // A ring of two reads the same both ways, so moving the start is enough and no link
        // changes.
        if (Edges.ScanEdges[static_cast<size_t>(a)].X > Edges.ScanEdges[static_cast<size_t>(b)].X)
            p.Frame.FirstActiveEdge = b;
        return;
    }
    ring_.clear();
    for (int32_t e = p.Frame.FirstActiveEdge, k = 0; k < n; ++k) {
        ring_.push_back(e);
        e = Edges.ScanEdges[static_cast<size_t>(e)].RingNext;
    }
    for (int32_t i = 0; i + 1 < n; ++i) {
        int32_t best = i;
        for (int32_t j = i + 1; j < n; ++j)
            if (Edges.ScanEdges[static_cast<size_t>(ring_[static_cast<size_t>(j)])].X <
                Edges.ScanEdges[static_cast<size_t>(ring_[static_cast<size_t>(best)])].X)
                best = j;
        std::swap(ring_[static_cast<size_t>(i)], ring_[static_cast<size_t>(best)]);
    }
    for (int32_t i = 0; i < n; ++i) {
        ScanEdge& e = Edges.ScanEdges[static_cast<size_t>(ring_[static_cast<size_t>(i)])];
        // The remainder closes the ring: of four edges, the last gets the first as its next and
        // the first gets the last as its previous.
        e.RingNext = ring_[static_cast<size_t>((i + 1) % n)];
        e.RingPrev = ring_[static_cast<size_t>((i + n - 1) % n)];
    }
    p.Frame.FirstActiveEdge = ring_[0];
}

// Lists each plane that has an edge starting on this row once, however many start, and changes no
// bucket.
void Renderer::MarkJoiningPlanes(int32_t row) {
    joining_.clear();
    // A new stamp makes all older marks stale without clearing them. When the counter wraps to 0
    // the marks are wiped, as an old one could otherwise equal a new stamp.
    if (++joinStamp_ == 0) {
        std::fill(joinMark_.begin(), joinMark_.end(), 0u);
        joinStamp_ = 1;
    }
    // Comes before the row check because StepRetireAndUnlink reads the marks on any row. New
    // entries are 0, which no stamp in use equals.
    if (joinMark_.size() < scene_.Planes.size()) joinMark_.resize(scene_.Planes.size(), 0u);
    if (row < 0 || row >= std::min<int32_t>(Viewport.ViewBottom, Edges.ScanEdgeCount)) return;
    for (int32_t e = Edges.ScanEdges[static_cast<size_t>(row)].BucketPrev; e != row;) {
        const ScanEdge& edge = Edges.ScanEdges[static_cast<size_t>(e)];
        if (edge.TopY != static_cast<float>(row)) break;
        uint32_t& mark = joinMark_[static_cast<size_t>(edge.PlaneIndex)];
        if (mark != joinStamp_) {
            mark = joinStamp_;
            joining_.push_back(edge.PlaneIndex);
        }
        e = edge.BucketPrev;
    }
}

}  // namespace threed::render
