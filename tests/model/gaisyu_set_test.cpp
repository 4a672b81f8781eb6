/*
 * Exercises the segment set and its steps on small hand-made inputs, from adding and removing up
 * to chaining a closed polygon. A test fills a set from a list of tuples, runs one operation, and
 * reads the live segments back in position order. Order matters throughout, because removal fills
 * a gap with segments from the end and later steps scan by position. The tags show which source a
 * segment came from after it has moved or been cut.
 */
#include "model/outline/gaisyu_set.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "model/outline/gaisyu_set_chain.h"
#include "model/outline/gaisyu_set_steps.h"

namespace {

using model::GaisyuSet;
using model::Point;
using Seg = std::tuple<int32_t, int32_t, int32_t, int32_t, int16_t>;  // x1, y1, x2, y2, tag
using Segs = std::vector<Seg>;
using Polygon = std::vector<Point>;

// Segments land at the positions they have in the list, which the expected positions in the tests
// rely on. InitGaisyu also sets the default margin to 4, so a test that wants another margin must
// set it afterwards.
GaisyuSet SetOf(const Segs& segs) {
    GaisyuSet set;
    model::InitGaisyu(set);
    for (const auto& [x1, y1, x2, y2, tag] : segs) model::AddGaisyuSegment(set, {x1, y1}, {x2, y2}, tag);
    return set;
}

// Reads up to count, since the vector holds spare slots beyond the live segments.
Segs Live(const GaisyuSet& set) {
    Segs out;
    for (int i = 0; i < set.count; ++i) {
        const auto& s = set.segments[i];
        out.emplace_back(s.x1, s.y1, s.x2, s.y2, s.tag);
    }
    return out;
}

std::vector<int16_t> Tags(const GaisyuSet& set) {
    std::vector<int16_t> tags;
    for (int i = 0; i < set.count; ++i) tags.push_back(set.segments[i].tag);
    return tags;
}

// Five distinct segments tagged with their first positions.
GaisyuSet FiveTagged() {
    Segs segs;
    for (int16_t t = 0; t < 5; ++t) segs.emplace_back(t, 0, t, 10, t);
    return SetOf(segs);
}

TEST(GaisyuSet, InitGrowthAndAFullSet) {
    GaisyuSet set;
    model::InitGaisyu(set);
    EXPECT_EQ(set.count, 0);
    EXPECT_EQ(set.capacity, 100);
    // One slot more than the capacity is allocated.
    EXPECT_EQ(set.segments.size(), 101u);
    // The setter returns the margin it replaces: 4 from the init, then the 7 set just before.
    EXPECT_EQ(model::SetGaisyuMargin(set, 7), 4);
    EXPECT_EQ(model::SetGaisyuMargin(set, 4), 7);
    for (int i = 0; i < 101; ++i) model::AddGaisyuSegment(set, {i, 0}, {i, 1}, 0);
    EXPECT_EQ(set.capacity, 120);
    EXPECT_EQ(model::GetGaisyuCount(set), 101);

    while (set.count < 32760) model::AddGaisyuSegment(set, {0, 0}, {1, 1}, 3);
    try {
        // At 32760 segments the set refuses to grow and throws. The count checked below shows that
        // the failed call added nothing.
        model::AddGaisyuSegment(set, {0, 0}, {1, 1}, 3);
        ADD_FAILURE() << "a full set took another segment";
    } catch (const model::GeometryError& e) {
        EXPECT_EQ(e.fault(), model::GeometryFault::SetFull);
    }
    EXPECT_EQ(set.count, 32760);
    Point p, q;
    EXPECT_TRUE(model::PopGaisyuSegment(set, p, q));  // still usable

    model::SetGaisyuMargin(set, 9);
    model::EraseGaisyu(set);
    EXPECT_EQ(set.count, 0);
    EXPECT_EQ(set.capacity, 0);
    EXPECT_EQ(set.defaultMargin, 9);  // the margin survives an erase, not an init
    // Capacity is 0 after the erase, so this add has to allocate again without a new init.
    model::AddGaisyuSegment(set, {0, 0}, {1, 1}, 3);
    EXPECT_EQ(set.count, 1);
    model::InitGaisyu(set);
    EXPECT_EQ(set.defaultMargin, 4);
    EXPECT_EQ(set.count, 0);
}

TEST(GaisyuSet, PolygonEdgesStartWithTheClosingEdge) {
    const Polygon tri = {{0, 0}, {10, 0}, {0, 10}};
    GaisyuSet set = SetOf({});
    model::AddGaisyuPolygon(set, tri, 1);
    model::AddGaisyuPolygonReversed(set, tri, 2);
    model::AddGaisyuPolygon(set, {}, 3);
    model::AddGaisyuPolygonReversed(set, {}, 3);
    // The first edge runs from the last vertex to the first, (0,10) to (0,0). The reversed form
    // visits the edges in the same order and swaps the ends of each. An empty polygon adds
    // nothing.
    EXPECT_EQ(Live(set), (Segs{{0, 10, 0, 0, 1},
                               {0, 0, 10, 0, 1},
                               {10, 0, 0, 10, 1},
                               {0, 0, 0, 10, 2},
                               {10, 0, 0, 0, 2},
                               {0, 10, 10, 0, 2}}));
}

// Removing 1 from tags 0 to 4 moves the last segment into the gap: 0, 4, 2, 3. For a pair the two
// gaps are filled from the last two positions, and the table fixes which one goes where. Removing
// (0,1) puts 3 at position 1 and 4 at position 0, while (1,0) swaps those. With (3,0), position 3
// is itself removed, so 4 alone moves to position 0.
TEST(GaisyuSet, MoveLastAndPairRemoval) {
    struct Case {
        int i, j;  // j < 0: single removal of i
        std::vector<int16_t> tags;
    } cases[] = {
        {1, -1, {0, 4, 2, 3}}, {4, -1, {0, 1, 2, 3}},
        {0, 1, {4, 3, 2}},     {1, 0, {3, 4, 2}},  // both below: c-2 goes to j, the last to i
        {1, 4, {0, 3, 2}},     {3, 0, {4, 1, 2}},  // one below: the remaining one of the last two
        {4, 2, {0, 1, 3}},     {3, 4, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        GaisyuSet set = FiveTagged();
        if (c.j < 0)
            model::RemoveGaisyuSegment(set, c.i);
        else
            model::RemoveGaisyuPair(set, c.i, c.j);
        EXPECT_EQ(Tags(set), c.tags) << c.i << "," << c.j;
    }
    GaisyuSet set =
        SetOf({{0, 0, 1, 0, 1}, {0, 0, 2, 0, 2}, {0, 0, 3, 0, 1}, {0, 0, 4, 0, 1}, {0, 0, 5, 0, 3}});
    // Tags 1, 2, 1, 1, 3 become 3, 2: the last segment fills the gap at position 0. A removal can
    // also bring in another segment with the tag, as among the neighbouring 1s here, and that one
    // has to go as well.
    model::RemoveGaisyuTag(set, 1);
    EXPECT_EQ(Tags(set), (std::vector<int16_t>{3, 2}));
    // Two segments are left, so position 2 is one past the end. The death test runs the failing
    // call in a child process, so this set is not affected.
    EXPECT_DEATH(model::RemoveGaisyuSegment(set, 2), "check failed");
}

TEST(GaisyuSet, AccessAndSearch) {
    GaisyuSet set = SetOf({{0, 0, 0, 50, 1}, {0, 0, 100, 0, 2}, {200, 0, 300, 0, 3}, {100, 0, 0, 0, 4}});
    Point p, q;
    int16_t tag = 0;
    EXPECT_TRUE(model::GetGaisyuSegment(set, 2, p, q, tag));
    EXPECT_EQ(tag, 3);
    // Positions at the count and below zero are reported as false and do not abort, unlike in
    // RemoveGaisyuSegment.
    EXPECT_FALSE(model::GetGaisyuSegment(set, 4, p, q, tag));
    EXPECT_FALSE(model::GetGaisyuSegment(set, -1, p, q, tag));

    struct Find {
        Point p, q;
        int16_t at;
    } finds[] = {
        {{9, -9}, {109, 9}, 1},   // 9 off on each axis
        {{10, 0}, {100, 0}, -1},  // 10 off is too far
        {{100, 0}, {0, 0}, 1},    // either direction, lowest position
        {{291, 9}, {209, -9}, 2},
    };
    // The ends may differ by up to 9 on each axis, in either direction, and the lowest matching
    // position wins. The query (100,0) to (0,0) equals segment 3 exactly but returns 1, because
    // segment 1 is the same line reversed and comes first.
    for (auto f : finds) EXPECT_EQ(model::FindGaisyuSegment(set, f.p, f.q), f.at) << f.p.x << "," << f.p.y;

    // The last argument is the position to start from: from 0 the search stops at segment 1, from
    // 2 it skips that one and finds its reversed twin at 3. Slight offsets across the line are
    // accepted. The points at x=120 and 130 lie in the gap between segments 1 and 2, so nothing
    // holds them.
    EXPECT_EQ(model::FindGaisyuSegmentOn(set, {40, 1}, {60, -1}, 0), 1);
    EXPECT_EQ(model::FindGaisyuSegmentOn(set, {40, 1}, {60, -1}, 2), 3);
    EXPECT_EQ(model::FindGaisyuSegmentOn(set, {120, 0}, {130, 0}, 0), -1);  // does not straddle
    EXPECT_EQ(model::FindGaisyuSegmentOn(set, {0, 10}, {0, 40}, 0), 0);

    model::SetGaisyuSegmentTag(set, 0, 9);
    // Pops position 0, not the end, and the last segment takes its place: tags 9, 2, 3, 4 become
    // 4, 2, 3.
    EXPECT_TRUE(model::PopGaisyuSegmentTag(set, p, q, tag));
    EXPECT_EQ(p, (Point{0, 0}));
    EXPECT_EQ(q, (Point{0, 50}));
    EXPECT_EQ(tag, 9);
    EXPECT_EQ(Tags(set), (std::vector<int16_t>{4, 2, 3}));
    // The pop does all the work; it returns false once the set is empty, which ends the loop.
    while (model::PopGaisyuSegment(set, p, q)) {
    }
    EXPECT_EQ(set.count, 0);
}

// First pieces stay where they were and tails are appended, so the expected lists also fix the
// order of the cuts. In the T-junction, (0,0) to (100,0) keeps position 0 as far as x=50 and its
// tail comes last. A crossing at x=96 is too near the end at 100 to cut the first segment, so only
// the second is cut.
TEST(SplitGaisyuSegments, CrossingsTouchesAndTolerances) {
    struct Case {
        const char* name;
        Segs in;
        bool changed;
        Segs out;
    } cases[] = {
        {"crossing",
         {{0, 0, 100, 100, 1}, {0, 100, 100, 0, 2}},
         true,
         {{0, 0, 50, 50, 1}, {0, 100, 50, 50, 2}, {50, 50, 100, 0, 2}, {50, 50, 100, 100, 1}}},
        {"T-junction",
         {{0, 0, 100, 0, 1}, {50, 0, 50, 80, 2}},
         true,
         {{0, 0, 50, 0, 1}, {50, 0, 50, 80, 2}, {50, 0, 100, 0, 1}}},
        {"crossing within 4 of an end splits only the other",
         {{0, 0, 100, 0, 1}, {96, -50, 96, 50, 2}},
         true,
         {{0, 0, 100, 0, 1}, {96, -50, 96, 0, 2}, {96, 0, 96, 50, 2}}},
        {"collinear overlap",
         {{0, 0, 100, 0, 1}, {50, 0, 150, 0, 2}},
         true,
         {{0, 0, 50, 0, 1}, {50, 0, 100, 0, 2}, {50, 0, 100, 0, 1}, {100, 0, 150, 0, 2}}},
        {"touch 6 from an end",
         {{0, 0, 100, 0, 1}, {94, 0, 200, 0, 2}},
         true,
         {{0, 0, 94, 0, 1}, {94, 0, 100, 0, 2}, {94, 0, 100, 0, 1}, {100, 0, 200, 0, 2}}},
        {"touch 5 from an end",
         {{0, 0, 100, 0, 1}, {95, 0, 200, 0, 2}},
         false,
         {{0, 0, 100, 0, 1}, {95, 0, 200, 0, 2}}},
        {"touch within 3 of the line",
         {{0, 0, 100, 0, 1}, {50, 3, 50, 80, 2}},
         true,
         {{0, 0, 50, 3, 1}, {50, 3, 50, 80, 2}, {50, 3, 100, 0, 1}}},
        {"apart", {{0, 0, 100, 0, 1}, {0, 10, 100, 10, 2}}, false, {{0, 0, 100, 0, 1}, {0, 10, 100, 10, 2}}},
        {"short pieces go", {{0, 0, 100, 0, 1}, {2, 0, 0, 2, 2}}, true, {{0, 0, 100, 0, 1}}},
    };
    for (const auto& c : cases) {
        GaisyuSet set = SetOf(c.in);
        // Overlapping parallel segments are cut by their ends and not by a crossing. Given 0 to
        // 100 and 50 to 150, the first is cut at 50, then the second at the end of the first's
        // tail, 100, which leaves two copies of 50 to 100 for the duplicate step. A touch 6 from
        // an end cuts; one 5 away does not. The last case reports a change although nothing was
        // cut, because removing the short segment lowers the count.
        EXPECT_EQ(model::SplitGaisyuSegments(set), c.changed) << c.name;
        EXPECT_EQ(Live(set), c.out) << c.name;
    }
}

// A point just beyond the end of a slanted segment, within 3 of its line but 6 off that end across it, must
// not cut the segment: the backward piece would hold the other point, and the two would cut each other
// until the set is full.
TEST(SplitGaisyuSegments, TouchesBeyondAnEndDoNotCutForever) {
    GaisyuSet set = SetOf({{598, 598, 298, -2, 1},
                           {698, 498, 398, 598, 2},
                           {99, 598, 398, 200, 0},
                           {402, 200, 198, -2, 1},
                           {300, 298, 198, 698, 0}});
    EXPECT_TRUE(model::SplitGaisyuSegments(set));
    // Five segments end as twelve pieces. Cuts that kept producing new ones would run on to the
    // set's limit instead.
    EXPECT_EQ(set.count, 12);
    // Both sources of tag 1 run toward smaller x and y; no piece of theirs is turned back.
    for (const auto& [x1, y1, x2, y2, tag] : Live(set)) {
        // A cut at a point beyond an end would leave a piece that runs back toward the start, so a
        // sign change in either difference gives it away.
        if (tag == 1) {
            EXPECT_TRUE(x2 < x1 && y2 < y1) << x1 << "," << y1 << " " << x2 << "," << y2;
        }
    }
}

TEST(GaisyuSteps, DuplicatesOpposedAndDoubled) {
    enum Step { Duplicate, DuplicateTol, Cancel, Doubled, Short };
    // a and b are the same line with different tags, c is that line reversed, and far touches none
    // of them. The tags in the expected lists tell which copy survived.
    const Seg a{0, 0, 100, 0, 1}, b{0, 0, 100, 0, 2}, c{100, 0, 0, 0, 3}, far{0, 50, 100, 50, 4};
    struct Case {
        const char* name;
        Step step;
        Segs in;
        Segs out;
    } cases[] = {
        {"two identical keep one", Duplicate, {a, b}, {b}},
        {"a lone segment stays", Duplicate, {a}, {a}},
        {"within 5", Duplicate, {a, {4, -4, 104, 4, 2}}, {{4, -4, 104, 4, 2}}},
        {"5 apart is not", Duplicate, {a, {5, 0, 100, 0, 2}}, {a, {5, 0, 100, 0, 2}}},
        {"opposed is no duplicate", Duplicate, {a, c}, {a, c}},
        {"either direction", DuplicateTol, {a, c, far}, {far, c}},
        {"A, B and opposed C vanish", Cancel, {a, b, c}, {}},
        {"opposed pair", Cancel, {far, a, c}, {far}},
        {"same direction keeps one", Cancel, {a, far, b}, {a, far}},
        {"doubled pairs in either direction", Doubled, {a, b, c}, {c}},
        {"doubled opposed", Doubled, {a, far, c}, {far}},
        {"short", Short, {{0, 0, 2, 2, 1}, {0, 0, 3, 0, 2}, {0, 0, 0, -2, 3}}, {{0, 0, 3, 0, 2}}},
    };
    // Which copy stays follows from the gap filling. Duplicate removes a at position 0 and b moves
    // there, leaving b. With the tolerance form on a, c, far, the match for a is the reversed c,
    // so a goes and far moves to the front: far, c. Cancel keeps the copy at the lower position
    // instead, and Doubled keeps neither of a pair.
    for (const auto& k : cases) {
        GaisyuSet set = SetOf(k.in);
        switch (k.step) {
            case Duplicate:
                model::RemoveDuplicateGaisyuSegments(set);
                break;
            case DuplicateTol:
                // This form also matches reversed copies; the plain one leaves an opposed pair
                // alone for the cancel step.
                model::RemoveDuplicateGaisyuSegmentsTol(set, 5);
                break;
            case Cancel:
                model::CancelOpposedGaisyuSegments(set);
                break;
            case Doubled:
                model::RemoveDoubledGaisyuSegments(set);
                break;
            case Short:
                // The limit itself stays: a length of 3 survives, while (0,0) to (2,2) and a
                // length of 2 go.
                model::RemoveShortGaisyuSegments(set, 3);
                break;
        }
        EXPECT_EQ(Live(set), k.out) << k.name;
    }
}

TEST(GaisyuSteps, InsideTestsUseTheMidpointAndTheMargins) {
    const Polygon room = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    // Three equal points enclose nothing, so there is no region: removing then leaves the set as
    // it is, and keeping empties it.
    const Polygon noRegion = {{5, 5}, {5, 5}, {5, 5}};
    const Seg inside{10, 50, 90, 50, 1}, edge{0, 0, 100, 0, 2}, nearEdge{10, 2, 90, 2, 3},
        outside{200, 0, 300, 0, 4},
        leftOfRoom{-9, 50, 0, 50, 5};  // midpoint -4.5 truncates to -4, on the grown region's left edge
    const Segs all = {inside, edge, nearEdge, outside, leftOfRoom};
    struct Case {
        const char* name;
        bool keep;
        const Polygon* polygon;
        int16_t margin;
        int16_t defaultMargin;
        Segs out;
    } cases[] = {
        {"remove inside shrunk by 4", false, &room, 0, 4, {leftOfRoom, edge, nearEdge, outside}},
        {"remove inside shrunk by 1", false, &room, 0, 1, {leftOfRoom, edge, outside}},
        {"remove inside, explicit margin", false, &room, 1, 4, {leftOfRoom, edge, outside}},
        {"keep inside grown by 4", true, &room, 0, 4, {inside, edge, nearEdge, leftOfRoom}},
        {"keep inside, explicit margin", true, &room, 3, 4, {inside}},
        {"no region removes nothing", false, &noRegion, 0, 4, all},
        {"no region keeps nothing", true, &noRegion, 0, 4, {}},
    };
    // Margin 0 uses the default: removal shrinks the room by it and keeping grows it, so edges on
    // the wall survive both. An explicit margin shrinks the room in both calls, which is why
    // keeping with 3 drops even the segment on the wall. The midpoint of nearEdge is (50,2):
    // outside a room shrunk by 4, inside one shrunk by 1.
    for (const auto& c : cases) {
        GaisyuSet set = SetOf(all);
        // Has to follow SetOf, whose init puts the margin back to 4.
        model::SetGaisyuMargin(set, c.defaultMargin);
        if (c.keep)
            model::KeepGaisyuInside(set, *c.polygon, c.margin);
        else
            model::RemoveGaisyuInside(set, *c.polygon, c.margin);
        EXPECT_EQ(Live(set), c.out) << c.name;
    }
}

// A later segment is joined when it starts, within the tolerance, where an earlier one ends and
// runs on in the same direction. The merged segment keeps the earlier position and tag.
TEST(GaisyuSteps, MergeJoinsOnlyLaterContinuations) {
    struct Case {
        const char* name;
        int tol;
        Segs in;
        Segs out;
    } cases[] = {
        {"continuation", 1, {{0, 0, 10, 0, 1}, {10, 0, 20, 0, 2}}, {{0, 0, 20, 0, 1}}},
        {"earlier continuation is not joined",
         1,
         {{10, 0, 20, 0, 1}, {0, 0, 10, 0, 2}},
         {{10, 0, 20, 0, 1}, {0, 0, 10, 0, 2}}},
        {"up-right then down-right",
         1,
         {{0, 10, 10, 0, 1}, {10, 0, 20, 10, 2}},
         {{0, 10, 10, 0, 1}, {10, 0, 20, 10, 2}}},
        {"a gap within the tolerance", 5, {{0, 0, 10, 0, 1}, {14, 0, 20, 0, 2}}, {{0, 0, 20, 0, 1}}},
        {"reversed is not continued",
         1,
         {{0, 0, 10, 0, 1}, {10, 0, 5, 0, 2}},
         {{0, 0, 10, 0, 1}, {10, 0, 5, 0, 2}}},
        // the piece moved into a merged position is not looked at again for the same i
        {"one visit per position",
         1,
         {{0, 0, 10, 0, 1}, {20, 0, 30, 0, 2}, {10, 0, 20, 0, 3}},
         {{0, 0, 20, 0, 1}, {20, 0, 30, 0, 2}}},
    };
    for (const auto& c : cases) {
        GaisyuSet set = SetOf(c.in);
        // In the last case 0 to 10 passes over 20 to 30, then takes in 10 to 20 and reaches 20. By
        // now 20 to 30 would continue it, but that position has been visited, so the two stay
        // apart.
        model::MergeCollinearGaisyu(set, c.tol);
        EXPECT_EQ(Live(set), c.out) << c.name;
    }
}

// One chaining call's outcome: the vertices, how many of them are valid, and the number of
// segments the loop did not use.
struct ChainResult {
    Polygon polygon;
    int16_t n = 0;
    int16_t left = 0;
};

ChainResult Chain(GaisyuSet& set) {
    ChainResult r;
    model::ChainGaisyuPolygon(set, r.polygon, r.n);
    r.left = set.count;
    // The polygon can be longer than n, so it is cut to the valid points before comparison.
    r.polygon.resize(size_t(r.n));
    return r;
}

TEST(ChainGaisyuPolygon, StartRuleTurnsAndGaps) {
    struct Case {
        const char* name;
        Segs in;
        Polygon out;
        int16_t left;
    } cases[] = {
        {"square",
         {{0, 100, 0, 0, 1}, {0, 0, 100, 0, 1}, {100, 0, 100, 100, 1}, {100, 100, 0, 100, 1}},
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}},
         0},
        // (50,0) has the smaller y but the larger x, so it does not replace (0,50)
        {"diamond",
         {{0, 50, 50, 0, 1}, {50, 0, 100, 50, 1}, {100, 50, 50, 100, 1}, {50, 100, 0, 50, 1}},
         {{0, 50}, {50, 0}, {100, 50}, {50, 100}},
         0},
        {"start on a straight run",
         {{25, 25, 50, 0, 1},
          {50, 0, 100, 50, 1},
          {100, 50, 50, 100, 1},
          {50, 100, 0, 50, 1},
          {0, 50, 25, 25, 1}},
         {{0, 50}, {50, 0}, {100, 50}, {50, 100}},
         0},
        {"gap of 19",
         {{0, 0, 100, 0, 1}, {100, 19, 100, 100, 1}, {100, 100, 0, 100, 1}, {0, 100, 0, 0, 1}},
         {{0, 0}, {100, 19}, {100, 100}, {0, 100}},
         0},
        {"gap of 20 stops",
         {{0, 0, 100, 0, 1}, {100, 20, 100, 100, 1}, {100, 100, 0, 100, 1}, {0, 100, 0, 0, 1}},
         {{0, 0}},
         3},
        {"zero-length segment",
         {{0, 0, 100, 0, 1},
          {100, 0, 100, 0, 1},
          {100, 0, 100, 100, 1},
          {100, 100, 0, 100, 1},
          {0, 100, 0, 0, 1}},
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}},
         0},
        // at (100,100) the larger signed angle turns onto the first room's edge; the second room is left over
        {"squares touching at a corner",
         {{0, 100, 0, 0, 1},
          {0, 0, 100, 0, 1},
          {100, 0, 100, 100, 1},
          {100, 100, 0, 100, 1},
          {100, 200, 100, 100, 1},
          {100, 100, 200, 100, 1},
          {200, 100, 200, 200, 1},
          {200, 200, 100, 200, 1}},
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}},
         4},
        {"one segment", {{5, 5, 50, 5, 1}}, {{5, 5}}, 0},
        {"empty", {}, {}, 0},
    };
    for (const auto& c : cases) {
        GaisyuSet set = SetOf(c.in);
        // Chaining takes the segments it uses out of the set. A gap of 19 is bridged, and the next
        // segment's start (100,19) becomes the vertex in place of (100,0). With a gap of 20
        // nothing continues the first segment, so one point comes out and three segments remain.
        // Points on a straight run are not vertices: (25,25) lies between (0,50) and (50,0) and is
        // missing from the result, and the zero-length segment adds no second (100,0).
        ChainResult r = Chain(set);
        EXPECT_EQ(r.polygon, c.out) << c.name;
        EXPECT_EQ(r.left, c.left) << c.name;
    }
}

TEST(ChainGaisyuPolygon, TwoSquaresBecomeOneOutline) {
    const Polygon a = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const Polygon b = {{100, 0}, {200, 0}, {200, 100}, {100, 100}};
    GaisyuSet set = SetOf({});
    model::AddGaisyuPolygon(set, a, 1);
    model::AddGaisyuPolygon(set, b, 1);
    // The squares meet corner to corner along x=100, so nothing needs cutting. The shared wall is
    // there in both directions, and cancelling it takes the eight edges down to six.
    EXPECT_FALSE(model::SplitGaisyuSegments(set));
    model::CancelOpposedGaisyuSegments(set);
    EXPECT_EQ(set.count, 6);
    ChainResult r = Chain(set);
    // (100,0) and (100,100) now lie on straight sides, so four vertices describe both squares.
    EXPECT_EQ(r.polygon, (Polygon{{0, 0}, {200, 0}, {200, 100}, {0, 100}}));
    EXPECT_EQ(r.left, 0);
}

}  // namespace
