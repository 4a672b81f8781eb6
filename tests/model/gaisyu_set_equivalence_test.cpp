// The steps visit only nearby segments through spatial lookups. Here the plain scans, written as the rules
// read (every pair, in position order), run beside them on random segment soups and room floors, and the
// two must leave the same segments at the same positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <tuple>
#include <vector>

#include "model/geometry/geometry.h"
#include "model/outline/gaisyu_set.h"
#include "model/outline/gaisyu_set_steps.h"

namespace {

using model::GaisyuNear;
using model::GaisyuSegment;
using model::GaisyuSet;
using model::Point;

namespace plain {

// Trims a segment at p; its start and tag stay, so the first piece keeps its position in the set.
void SetEnd(GaisyuSet& set, int i, Point p) {
    set.segments[i].x2 = p.x;
    set.segments[i].y2 = p.y;
}

// The touch split also asks the point to lie within the segment's span (see SplitGaisyuSegments).
bool WithinSpan(Point p, const GaisyuSegment& s) {
    // Compares along the axis on which the segment is longer, in 64 bits so that the differences
    // cannot overflow. Both bounds are exclusive: for (0,0) to (100,3) the point (0,2) fails
    // because its x equals the start.
    const bool onY = std::abs(int64_t{s.y2} - s.y1) > std::abs(int64_t{s.x2} - s.x1);
    const int64_t v = onY ? p.y : p.x, a = onY ? s.y1 : s.x1, b = onY ? s.y2 : s.x2;
    return std::min(a, b) < v && v < std::max(a, b);
}

// Reference for the split. The outer loop reads the live count, so appended pieces get their own
// turn as i, while n fixes how far j runs for the current i. Two crossing diagonals of a 100
// square meet at (50,50): the second is cut first and its tail appended, then the first, so the
// tails land at positions 2 and 3 in that order.
bool Split(GaisyuSet& set) {
    const int c0 = set.count;
    for (int i = 0; i < set.count; ++i) {
        int n = set.count;
        for (int j = 0; j < n;) {
            // Copies, not references: the appends can reallocate the vector, and the tails need
            // the ends as they were before SetEnd.
            const GaisyuSegment si = set.segments[i], sj = set.segments[j];
            Point x;
            if (model::IntersectLines(si.Start(), si.End(), sj.Start(), sj.End(), x) &&
                model::PointOnSegment(x, si.Start(), si.End(), 3) &&
                model::PointOnSegment(x, sj.Start(), sj.End(), 3)) {
                if (set.count + 2 >= set.capacity) model::GrowGaisyu(set);
                bool jSplit = false;
                // GaisyuNear is strict on each axis, so a crossing 4 from an end makes no cut
                // there and one 5 away does. This keeps the split from producing slivers at
                // corners.
                if (!GaisyuNear(x, sj.End(), 5) && !GaisyuNear(x, sj.Start(), 5)) {
                    model::AddGaisyuSegment(set, x, sj.End(), sj.tag);
                    SetEnd(set, j, x);
                    jSplit = true;
                }
                if (!GaisyuNear(x, si.Start(), 5) && !GaisyuNear(x, si.End(), 5)) {
                    model::AddGaisyuSegment(set, x, si.End(), si.tag);
                    SetEnd(set, i, x);
                    // The shortened segment is compared afresh with all segments, the new pieces
                    // included. The cut point is now its end, so the same crossing does not cut it
                    // again.
                    n = set.count;
                    j = 0;
                    continue;
                }
                // Looks at the same j again, because sj still holds the uncut segment and the
                // touch test below needs its new end.
                if (jSplit) continue;
            }
            for (Point p : {sj.Start(), sj.End()}) {
                // Read again for each end, since the first end may already have shortened segment
                // i. Neither n nor j is reset after a touch cut, unlike after a crossing.
                const GaisyuSegment now = set.segments[i];
                if (model::PointOnSegment(p, now.Start(), now.End(), 3) && WithinSpan(p, now) &&
                    !GaisyuNear(p, now.End(), 6) && !GaisyuNear(p, now.Start(), 6)) {
                    model::AddGaisyuSegment(set, p, now.End(), now.tag);
                    SetEnd(set, i, p);
                }
            }
            ++j;
        }
    }
    model::RemoveShortGaisyuSegments(set, 3);
    // Compares counts after the short pieces are gone, so removing a short segment also reports a
    // change.
    return set.count != c0;
}

// Both ends agree in the same direction, each coordinate less than t apart.
bool Same(const GaisyuSegment& a, const GaisyuSegment& b, int t) {
    return GaisyuNear(a.Start(), b.Start(), t) && GaisyuNear(a.End(), b.End(), t);
}
bool Opposed(const GaisyuSegment& a, const GaisyuSegment& b, int t) {
    return GaisyuNear(a.Start(), b.End(), t) && GaisyuNear(a.End(), b.Start(), t);
}

// Removal moves the last segment into position k, so k advances only when nothing was found. Two
// identical segments therefore leave the later one, now at position 0. With either set, a reversed
// copy counts as a duplicate too.
void Duplicates(GaisyuSet& set, int t, bool either) {
    for (int k = 0; k < set.count;) {
        bool found = false;
        for (int m = 0; m < set.count && !found; ++m)
            found = m != k && (Same(set.segments[m], set.segments[k], t) ||
                               (either && Opposed(set.segments[m], set.segments[k], t)));
        if (found)
            model::RemoveGaisyuSegment(set, k);
        else
            ++k;
    }
}

// An opposed pair removes both segments and puts another one at i, so j starts over. A copy in the
// same direction is removed alone, and j stays to look at what moved in. For two equal segments
// and one opposed, the copy goes first, then the remaining pair, leaving nothing. The test of i
// against the count ends the inner loop when removals have shrunk the set to i or below.
void Cancel(GaisyuSet& set) {
    for (int i = 0; i < set.count; ++i)
        for (int j = 0; j < set.count && i < set.count;) {
            if (j == i) {
                ++j;
            } else if (Opposed(set.segments[i], set.segments[j], 5)) {
                model::RemoveGaisyuPair(set, i, j);
                j = 0;
            } else if (Same(set.segments[i], set.segments[j], 5)) {
                model::RemoveGaisyuSegment(set, j);
            } else {
                ++j;
            }
        }
}

// Both members of a pair go, whatever their direction, so three copies leave one. After a removal
// position i holds a different segment, which is compared with all later positions again.
void Doubled(GaisyuSet& set) {
    for (int i = 0; i < set.count; ++i)
        for (int j = i + 1; j < set.count;) {
            if (Opposed(set.segments[i], set.segments[j], 5) || Same(set.segments[i], set.segments[j], 5)) {
                model::RemoveGaisyuPair(set, i, j);
                j = i + 1;
            } else {
                ++j;
            }
        }
}

}  // namespace plain

using Seg = std::tuple<int32_t, int32_t, int32_t, int32_t, int16_t>;

// Stops at count: the vector has spare slots behind it whose contents do not matter to the
// comparison.
std::vector<Seg> LiveSegments(const GaisyuSet& set) {
    std::vector<Seg> out;
    for (int i = 0; i < set.count; ++i) {
        const auto& s = set.segments[i];
        out.emplace_back(s.x1, s.y1, s.x2, s.y2, s.tag);
    }
    return out;
}

// Segments snapped to a coarse grid with small jitter, so that crossings, touches, overlaps, near
// duplicates and opposed copies all occur; some long ones and some far away.
GaisyuSet Soup(unsigned seed, int count) {
    std::mt19937 rng(seed);
    // A multiple of 100 from 0 to 700, less 2, plus a jitter of 0 to 4 in about a third of the
    // draws, so values lie between -2 and 702. The jitter stays below the tolerance of 5, so ends
    // on one grid line still count as near.
    auto coord = [&] { return int32_t(rng() % 8) * 100 + int32_t(rng() % 5) * (rng() % 3 == 0 ? 1 : 0) - 2; };
    GaisyuSet set;
    model::InitGaisyu(set);
    for (int k = 0; k < count; ++k) {
        Point a{coord(), coord()}, b{coord(), coord()};
        // A quarter of the segments become vertical and a quarter horizontal. When both apply, b
        // equals a and the segment has zero length, which the steps have to cope with as well.
        if (rng() % 4 == 0) b = {a.x, b.y};
        if (rng() % 4 == 0) b = {b.x, a.y};
        if (rng() % 10 == 0) a = {a.x * 40, a.y * 40};
        const int16_t tag = int16_t(rng() % 3);
        model::AddGaisyuSegment(set, a, b, tag);
        if (rng() % 5 == 0) model::AddGaisyuSegment(set, b, a, tag);  // an opposed copy
        if (rng() % 7 == 0) model::AddGaisyuSegment(set, {a.x + 3, a.y - 2}, {b.x + 1, b.y + 4}, tag);
    }
    return set;
}

// Rows of rooms, alternate rows cut one room finer: shared walls and T-junctions.
GaisyuSet Floor(int rooms) {
    GaisyuSet set;
    model::InitGaisyu(set);
    for (int row = 0, added = 0; added < rooms; ++row) {
        const int k = 4 + row % 2;
        // 10920 divides evenly by 4 and by 5, giving widths of 2730 and 2184, so all full rows end
        // at the same x while their inner walls do not line up. The last row may stop early when
        // enough rooms are placed.
        const int32_t w = 10920 / k, y0 = row * 2730, y1 = y0 + 2730;
        for (int i = 0; i < k && added < rooms; ++i, ++added) {
            const Point room[] = {{i * w, y0}, {(i + 1) * w, y0}, {(i + 1) * w, y1}, {i * w, y1}};
            model::AddGaisyuPolygon(set, room, 1);
        }
    }
    return set;
}

TEST(GaisyuEquivalence, IndexedStepsMatchPlainScans) {
    enum Step { Split, Duplicate, DuplicateTol, Cancel, Doubled };
    for (unsigned seed = 1; seed <= 60; ++seed) {
        // Seeds divisible by 10 give floors of 5 to 30 rooms; the others give soups of 8 to 32
        // base segments, plus their copies.
        const GaisyuSet start = seed % 10 == 0 ? Floor(int(seed / 2)) : Soup(seed, 8 + int(seed % 5) * 6);
        for (Step step : {Split, Duplicate, DuplicateTol, Cancel, Doubled}) {
            GaisyuSet fast = start, slow = start;
            switch (step) {
                case Split:
                    EXPECT_EQ(model::SplitGaisyuSegments(fast), plain::Split(slow)) << seed;
                    break;
                case Duplicate:
                    model::RemoveDuplicateGaisyuSegments(fast);
                    plain::Duplicates(slow, 5, false);
                    break;
                case DuplicateTol:
                    model::RemoveDuplicateGaisyuSegmentsTol(fast, 30);
                    plain::Duplicates(slow, 30, true);
                    break;
                case Cancel:
                    model::CancelOpposedGaisyuSegments(fast);
                    plain::Cancel(slow);
                    break;
                case Doubled:
                    model::RemoveDoubledGaisyuSegments(fast);
                    plain::Doubled(slow);
                    break;
            }
            // Compares positions and tags, not just the set of segments. Removal reorders the set
            // and later steps work in position order, so a different order here could change a
            // later result.
            ASSERT_EQ(LiveSegments(fast), LiveSegments(slow)) << "seed " << seed << " step " << step;
        }
        // The floor pipeline in order: each step on the other's identical input.
        GaisyuSet fast = start, slow = start;
        model::SplitGaisyuSegments(fast);
        plain::Split(slow);
        model::RemoveDuplicateGaisyuSegments(fast);
        plain::Duplicates(slow, 5, false);
        model::CancelOpposedGaisyuSegments(fast);
        plain::Cancel(slow);
        // Here a step's output feeds the next, so inputs arise that the single steps above do not
        // see, such as freshly split pieces.
        ASSERT_EQ(LiveSegments(fast), LiveSegments(slow)) << "pipeline, seed " << seed;
    }
}

}  // namespace
