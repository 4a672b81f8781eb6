#include "model/outline/gaisyu_set_steps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "model/geometry/geometry.h"
#include "model/geometry/polygon_offset.h"
#include "model/outline/gaisyu_set_index.h"

namespace model {
namespace {

enum class PairOutcome { Next, RestartI, AgainJ };

// Two segments whose boxes lie further apart than this can neither cross nor touch within the split's
// tolerance of 3: a point within 3 of a segment lies within 3 * (1 + sqrt 2) of its box, so two segments
// sharing such a point have boxes at most 14.5 apart.
constexpr int64_t kSplitReach = 16;

bool FarApart(const GaisyuSegment& a, const GaisyuSegment& b) {
    auto lo = [](int32_t u, int32_t v) { return int64_t{std::min(u, v)}; };
    auto hi = [](int32_t u, int32_t v) { return int64_t{std::max(u, v)}; };
    return lo(a.x1, a.x2) - hi(b.x1, b.x2) > kSplitReach || lo(b.x1, b.x2) - hi(a.x1, a.x2) > kSplitReach ||
           lo(a.y1, a.y2) - hi(b.y1, b.y2) > kSplitReach || lo(b.y1, b.y2) - hi(a.y1, a.y2) > kSplitReach;
}

void SetEnd(GaisyuSet& set, int i, Point p) {
    set.segments[i].x2 = p.x;
    set.segments[i].y2 = p.y;
}

// Whether p lies strictly between the ends of s on its dominant axis.
bool WithinSpan(Point p, const GaisyuSegment& s) {
    const bool onY = std::abs(int64_t{s.y2} - s.y1) > std::abs(int64_t{s.x2} - s.x1);
    const int64_t v = onY ? p.y : p.x, a = onY ? s.y1 : s.x1, b = onY ? s.y2 : s.x2;
    return std::min(a, b) < v && v < std::max(a, b);
}

// Cuts segment i at p when p lies on it away from its ends. A point just beyond an end of a slanted
// segment can pass the tolerance test while lying 6 or more off that end on the other axis; cutting
// there would make a piece that runs backward and contains the other end again, and the two would
// cut each other forever. So the point must lie within the segment's span.
void SplitAtEndOf(GaisyuSet& set, int i, Point p) {
    const GaisyuSegment si = set.segments[i];
    if (!PointOnSegment(p, si.Start(), si.End(), 3) || !WithinSpan(p, si)) return;
    if (GaisyuNear(p, si.End(), 6) || GaisyuNear(p, si.Start(), 6)) return;
    AddGaisyuSegment(set, p, si.End(), si.tag);
    SetEnd(set, i, p);
}

PairOutcome SplitPair(GaisyuSet& set, int i, int j) {
    const GaisyuSegment si = set.segments[i];
    const GaisyuSegment sj = set.segments[j];
    if (FarApart(si, sj)) return PairOutcome::Next;
    Point x;
    if (IntersectLines(si.Start(), si.End(), sj.Start(), sj.End(), x) &&
        PointOnSegment(x, si.Start(), si.End(), 3) && PointOnSegment(x, sj.Start(), sj.End(), 3)) {
        if (set.count + 2 >= set.capacity) GrowGaisyu(set);
        bool jSplit = false;
        if (!GaisyuNear(x, sj.End(), 5) && !GaisyuNear(x, sj.Start(), 5)) {
            AddGaisyuSegment(set, x, sj.End(), sj.tag);
            SetEnd(set, j, x);
            jSplit = true;
        }
        if (!GaisyuNear(x, si.Start(), 5) && !GaisyuNear(x, si.End(), 5)) {
            AddGaisyuSegment(set, x, si.End(), si.tag);
            SetEnd(set, i, x);
            return PairOutcome::RestartI;
        }
        if (jSplit) return PairOutcome::AgainJ;
    }
    SplitAtEndOf(set, i, sj.Start());
    SplitAtEndOf(set, i, sj.End());
    return PairOutcome::Next;
}

// The midpoint the inside tests use, halved toward zero.
Point SegmentMidpoint(const GaisyuSegment& s) {
    return {static_cast<int32_t>((int64_t{s.x1} + s.x2) / 2),
            static_cast<int32_t>((int64_t{s.y1} + s.y2) / 2)};
}

enum class Keep { Inside, Outside };

void FilterByRegion(GaisyuSet& set, const platform::PolygonRegion& region, Keep keep) {
    for (int i = 0; i < set.count;) {
        const Point m = SegmentMidpoint(set.segments[i]);
        const bool inside = PointInRegion(region, m.x, m.y);
        if (inside != (keep == Keep::Inside))
            RemoveGaisyuSegment(set, i);
        else
            ++i;
    }
}

bool SameDirection(const GaisyuSegment& a, const GaisyuSegment& b, int t) {
    return GaisyuNear(a.Start(), b.Start(), t) && GaisyuNear(a.End(), b.End(), t);
}

bool Opposed(const GaisyuSegment& a, const GaisyuSegment& b, int t) {
    return GaisyuNear(a.Start(), b.End(), t) && GaisyuNear(a.End(), b.Start(), t);
}

enum class MatchDirection { Same, Either };

void RemoveDuplicates(GaisyuSet& set, int t, MatchDirection direction) {
    GaisyuStartIndex index(set, t);
    for (int k = 0; k < set.count;) {
        const GaisyuSegment sk = set.segments[k];
        bool found = false;
        index.ForStartsNear(
            sk.Start(), [&](int m) { found = found || (m != k && SameDirection(set.segments[m], sk, t)); });
        if (!found && direction == MatchDirection::Either)
            index.ForStartsNear(sk.End(),
                                [&](int m) { found = found || (m != k && Opposed(set.segments[m], sk, t)); });
        if (found)
            index.Remove(set, k);
        else
            ++k;
    }
}

// The lowest position from `from` on, other than i, that coincides with segment i within 5 in either
// direction; -1 when none.
int FirstCoinciding(const GaisyuSet& set, const GaisyuStartIndex& index, int i, int from) {
    const GaisyuSegment si = set.segments[i];
    int match = -1;
    auto consider = [&](int m) {
        if (m == i || m < from || (match >= 0 && m >= match)) return;
        const GaisyuSegment& sm = set.segments[m];
        if (Opposed(si, sm, 5) || SameDirection(si, sm, 5)) match = m;
    };
    index.ForStartsNear(si.End(), consider);    // opposed: its start near i's end
    index.ForStartsNear(si.Start(), consider);  // same direction: its start near i's start
    return match;
}

}  // namespace

// Visits, for each i, only the positions whose boxes come near i's; the others would do nothing.
bool SplitGaisyuSegments(GaisyuSet& set) {
    const int c0 = set.count;
    GaisyuBoxIndex index(set);
    std::vector<int> near;
    for (int i = 0; i < set.count; ++i) {
        int n = set.count;
        int j = 0;
        index.Near(set, i, kSplitReach, n, near);
        size_t next = 0;
        for (;;) {
            while (next < near.size() && near[next] < j) ++next;
            if (next == near.size()) break;
            j = near[next];
            const Point iEnd = set.segments[i].End(), jEnd = set.segments[j].End();
            const int countBefore = set.count;
            const PairOutcome outcome = SplitPair(set, i, j);
            const bool iMoved = set.segments[i].End() != iEnd, jMoved = set.segments[j].End() != jEnd;
            if (jMoved || set.count != countBefore) index.Update(set, jMoved ? j : -1);
            if (iMoved) index.Update(set, i);
            switch (outcome) {
                case PairOutcome::Next:
                    ++j;
                    if (iMoved) {
                        index.Near(set, i, kSplitReach, n, near);
                        next = 0;
                    }
                    break;
                case PairOutcome::RestartI:
                    n = set.count;
                    j = 0;
                    index.Near(set, i, kSplitReach, n, near);
                    next = 0;
                    break;
                case PairOutcome::AgainJ:
                    break;
            }
        }
    }
    RemoveShortGaisyuSegments(set, 3);
    return set.count != c0;
}

void RemoveShortGaisyuSegments(GaisyuSet& set, int tolerance) {
    for (int i = 0; i < set.count;) {
        const GaisyuSegment& s = set.segments[i];
        if (GaisyuNear(s.Start(), s.End(), tolerance))
            RemoveGaisyuSegment(set, i);
        else
            ++i;
    }
}

void RemoveDuplicateGaisyuSegments(GaisyuSet& set) {
    RemoveDuplicates(set, 5, MatchDirection::Same);
}

void RemoveDuplicateGaisyuSegmentsTol(GaisyuSet& set, int tolerance) {
    RemoveDuplicates(set, tolerance, MatchDirection::Either);
}

// Finds each next match directly instead of scanning every j; the matches come in the same order.
void CancelOpposedGaisyuSegments(GaisyuSet& set) {
    GaisyuStartIndex index(set, 5);
    for (int i = 0; i < set.count; ++i) {
        for (int j = 0; i < set.count;) {
            const int m = FirstCoinciding(set, index, i, j);
            if (m < 0) break;
            if (Opposed(set.segments[i], set.segments[m], 5)) {
                index.RemovePair(set, i, m);
                j = 0;
            } else {
                index.Remove(set, m);
                j = m;
            }
        }
    }
}

void RemoveDoubledGaisyuSegments(GaisyuSet& set) {
    GaisyuStartIndex index(set, 5);
    for (int i = 0; i < set.count; ++i) {
        for (int m; i < set.count && (m = FirstCoinciding(set, index, i, i + 1)) >= 0;)
            index.RemovePair(set, i, m);
    }
}

void RemoveGaisyuInside(GaisyuSet& set, std::span<const Point> polygon, int16_t margin) {
    const int16_t m = margin != 0 ? margin : set.defaultMargin;
    FilterByRegion(set, MakePolygonRegion(polygon, m), Keep::Outside);
}

void KeepGaisyuInside(GaisyuSet& set, std::span<const Point> polygon, int16_t margin) {
    const int16_t m = margin != 0 ? margin : static_cast<int16_t>(-set.defaultMargin);
    FilterByRegion(set, MakePolygonRegion(polygon, m), Keep::Inside);
}

void MergeCollinearGaisyu(GaisyuSet& set, int tolerance) {
    for (int i = 0; i < set.count; ++i) {
        const DirectionAndLength d0 = UnitVectorAndLength(set.segments[i].Start(), set.segments[i].End());
        for (int j = i; j < set.count - 1;) {
            ++j;
            const GaisyuSegment si = set.segments[i];
            const GaisyuSegment sj = set.segments[j];
            if (GaisyuNear(sj.Start(), si.Start(), tolerance) || GaisyuNear(sj.End(), si.Start(), tolerance))
                continue;
            if (!GaisyuNear(sj.Start(), si.End(), tolerance)) continue;
            const DirectionAndLength d1 = UnitVectorAndLength(sj.Start(), sj.End());
            if (std::abs(d0.dx - d1.dx) < 0.001 && std::abs(d0.dy - d1.dy) < 0.001) {
                SetEnd(set, i, sj.End());
                RemoveGaisyuSegment(set, j);
                --j;
            }
        }
    }
}

}  // namespace model
