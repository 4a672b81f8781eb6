/*
 * Stores directed segments packed at positions 0 to count - 1 of a larger array. Adding writes at
 * the end and grows the capacity in steps; removing fills the hole from the end, so a position is
 * valid only until the next removal. Entries from count on are leftovers and must not be read. The
 * searches compare coordinates with a tolerance and return the lowest matching position.
 */
#include "model/outline/gaisyu_set.h"

#include <stdexcept>

#include "model/geometry/geometry.h"
#include "model/geometry/geometry_arith.h"
#include "platform/check.h"

namespace model {
namespace {

constexpr int kInitialCapacity = 100;
constexpr int kGrowth = 20;

// Guards the functions that change a given position; GetGaisyuSegment answers a bad position with
// false instead.
void CheckPosition(const GaisyuSet& set, int i) {
    KEST_CHECK_MSG(i >= 0 && i < set.count, "no segment at position " + std::to_string(i));
}

int Sign64(int64_t v) {
    return (v > 0) - (v < 0);
}

}  // namespace

void InitGaisyu(GaisyuSet& set) {
    // One entry more than the capacity, 101 for 100, and GrowGaisyu keeps that surplus.
    set.segments.assign(kInitialCapacity + 1, GaisyuSegment{});
    set.count = 0;
    set.capacity = kInitialCapacity;
    set.defaultMargin = 4;
}

// Frees the memory but leaves the margin. Adding afterwards still works: with capacity 0 the first
// segment grows the set to 20.
void EraseGaisyu(GaisyuSet& set) {
    set.segments.clear();
    set.segments.shrink_to_fit();
    set.count = 0;
    set.capacity = 0;
}

int16_t GetGaisyuCount(const GaisyuSet& set) {
    return set.count;
}

int16_t SetGaisyuMargin(GaisyuSet& set, int16_t margin) {
    int16_t previous = set.defaultMargin;
    set.defaultMargin = margin;
    return previous;
}

void GrowGaisyu(GaisyuSet& set) {
    const int grown = set.capacity + kGrowth;
    // Tested before anything is changed. From 100 in steps of 20 the last capacity is 32760, as
    // 32780 no longer fits 16 bits.
    if (grown > INT16_MAX) throw GeometryError(GeometryFault::SetFull, "the segment set is full");
    set.capacity = static_cast<int16_t>(grown);
    set.segments.resize(size_t(grown) + 1);
}

void AddGaisyuSegment(GaisyuSet& set, Point p1, Point p2, int16_t tag) {
    if (set.count >= set.capacity) GrowGaisyu(set);
    set.segments[set.count] = {p1.x, p1.y, p2.x, p2.y, tag};
    ++set.count;
}

void AddGaisyuPolygon(GaisyuSet& set, std::span<const Point> polygon, int16_t tag) {
    const size_t n = polygon.size();
    // Without this return, n - 1 would wrap around for an empty polygon. A single point passes and
    // gives one segment of zero length.
    if (n == 0) return;
    // Corners A, B, C, D give DA, AB, BC, CD.
    AddGaisyuSegment(set, polygon[n - 1], polygon[0], tag);
    for (size_t i = 0; i + 1 < n; ++i) AddGaisyuSegment(set, polygon[i], polygon[i + 1], tag);
}

void AddGaisyuPolygonReversed(GaisyuSet& set, std::span<const Point> polygon, int16_t tag) {
    const size_t n = polygon.size();
    if (n == 0) return;
    // Corners A, B, C, D give AD, BA, CB, DC.
    AddGaisyuSegment(set, polygon[0], polygon[n - 1], tag);
    for (size_t i = 1; i < n; ++i) AddGaisyuSegment(set, polygon[i], polygon[i - 1], tag);
}

void RemoveGaisyuSegment(GaisyuSet& set, int i) {
    CheckPosition(set, i);
    // Lowered first, so that count is now the position of the former last segment.
    --set.count;
    if (i != set.count) set.segments[i] = set.segments[set.count];
}

void RemoveGaisyuPair(GaisyuSet& set, int i, int j) {
    CheckPosition(set, i);
    CheckPosition(set, j);
    KEST_CHECK_MSG(i != j, "a pair needs two positions");
    const int c = set.count;
    // With 6 segments, removing 1 and 3 puts segment 4 at 3 and segment 5 at 1. Removing 1 and 4
    // puts segment 5 at 1. Removing 4 and 5 just lowers the count. GaisyuStartIndex::RemovePair
    // repeats this rule for its links, so the two must change together.
    const GaisyuSegment secondLast = set.segments[c - 2];
    const GaisyuSegment last = set.segments[c - 1];
    const bool iBelow = i < c - 2, jBelow = j < c - 2;
    if (iBelow && jBelow) {
        set.segments[j] = secondLast;
        set.segments[i] = last;
    } else if (iBelow || jBelow) {
        const int hole = iBelow ? i : j;
        const int other = iBelow ? j : i;  // one of the last two; the other last one fills the hole
        set.segments[hole] = other == c - 2 ? last : secondLast;
    }
    set.count = static_cast<int16_t>(c - 2);
}

void RemoveGaisyuTag(GaisyuSet& set, int16_t tag) {
    // After a removal the position is looked at again, because it now holds the former last
    // segment.
    for (int i = 0; i < set.count;) {
        if (set.segments[i].tag == tag)
            RemoveGaisyuSegment(set, i);
        else
            ++i;
    }
}

bool PopGaisyuSegment(GaisyuSet& set, Point& p1, Point& p2) {
    int16_t tag = 0;
    return PopGaisyuSegmentTag(set, p1, p2, tag);
}

bool PopGaisyuSegmentTag(GaisyuSet& set, Point& p1, Point& p2, int16_t& tag) {
    if (set.count <= 0) return false;
    // Copied, since the removal overwrites position 0. The last segment moves there, so A, B, C, D
    // are popped as A, D, C, B.
    const GaisyuSegment s = set.segments[0];
    p1 = s.Start();
    p2 = s.End();
    tag = s.tag;
    RemoveGaisyuSegment(set, 0);
    return true;
}

bool GetGaisyuSegment(const GaisyuSet& set, int i, Point& p1, Point& p2, int16_t& tag) {
    if (i < 0 || i >= set.count) return false;
    const GaisyuSegment& s = set.segments[i];
    p1 = s.Start();
    p2 = s.End();
    tag = s.tag;
    return true;
}

void SetGaisyuSegmentTag(GaisyuSet& set, int i, int16_t tag) {
    CheckPosition(set, i);
    set.segments[i].tag = tag;
}

bool GaisyuNear(Point a, Point b, int t) {
    // The comparison is strict: t of 1 asks for equal coordinates, t of 10 allows a difference of
    // 9. Widening to 64 bits keeps the subtraction from overflowing.
    return Abs64(int64_t{a.x} - b.x) < t && Abs64(int64_t{a.y} - b.y) < t;
}

int16_t FindGaisyuSegment(const GaisyuSet& set, Point p, Point q) {
    for (int i = 0; i < set.count; ++i) {
        const GaisyuSegment& s = set.segments[i];
        if ((GaisyuNear(s.Start(), p, 10) && GaisyuNear(s.End(), q, 10)) ||
            (GaisyuNear(s.End(), p, 10) && GaisyuNear(s.Start(), q, 10)))
            return static_cast<int16_t>(i);
    }
    return -1;
}

int16_t FindGaisyuSegmentOn(const GaisyuSet& set, Point p, Point q, int start) {
    // A tie between the two extents goes to the y axis.
    const bool onX = Abs64(int64_t{q.y} - p.y) < Abs64(int64_t{q.x} - p.x);
    for (int i = start < 0 ? 0 : start; i < set.count; ++i) {
        const GaisyuSegment& s = set.segments[i];
        // Negative when the ends lie on either side of p, zero when one is level with it, positive
        // when both are on one side. For p.x of 500, a segment from 0 to 1000 gives -1 and stays;
        // one from 600 to 1000 gives 1 and is skipped.
        const int straddle = onX ? Sign64(int64_t{s.x1} - p.x) * Sign64(int64_t{s.x2} - p.x)
                                 : Sign64(int64_t{s.y1} - p.y) * Sign64(int64_t{s.y2} - p.y);
        if (straddle <= 0 && PointOnSegment(p, s.Start(), s.End(), 3) &&
            PointOnSegment(q, s.Start(), s.End(), 3))
            return static_cast<int16_t>(i);
    }
    return -1;
}

}  // namespace model
